/*
 * Declares a pane that switches between a character's page, the puzzle and the gallery by turning
 * their root nodes on and off. Touch handlers and notifications lead to the private methods, where
 * Make methods rebuild lists of pooled cells and Update methods redraw widgets that stay. The
 * lists own nothing beyond the pane's life: DisposeObject gives their cells back. m_CharacterIndex
 * is the state that the character's page shares, and changes only in Refresh.
 */
#pragma once

#include "framework/objects/q_layer.h"

class Grid;
class Label;
class ScrollView;
class Sprite;
class TextureWidget;
class UIDiaryCutsceneSlot;
class UIDiaryMemoryButton;
class UIDiaryTab;
class UIPuzzleSlot;

/// The lobby's rightmost pane: a page for each companion, with profile, pictures and memories, and pages for the puzzle
/// and the gallery.
class UIDiary final : public Quillmoor::QLayer {
public:
    /// `Hidden` has a button but no page.
    enum class kSTATE { Info, Puzzle, CutScene, Hidden };
    /// `Refresh` turns to the selected tab; `RevertTab` selects the tab of the character shown.
    enum class kNOTIFY { Refresh, RevertTab, RefreshPuzzle, RefreshCutscene, CatchUp };

    void Initialization() override;
    void Notify(Enum value) override;
    void DisposeObject() override;

    void OnTouchIllust();
    void OnTouchNightIllust1() { OpenNightIllust(kNIGHT1_INDEX); }
    void OnTouchNightIllust2() { OpenNightIllust(kNIGHT2_INDEX); }
    void OnTouchHiddenEnding();

    void OnTouchPuzzle();
    void OnTouchPuzzleZoom();
    void OnTouchPuzzleReward();
    void OnTouchExchangePuzzle();

    void OnTouchCutScene();

private:
    // Nights count from 1; OpenNightIllust subtracts kNIGHT1_INDEX to get a place in the list of
    // night episodes.
    static constexpr int kNIGHT1_INDEX = 1;
    static constexpr int kNIGHT2_INDEX = 2;

    void MakeTabs();
    void RevertTab();
    // Builds the page of the selected tab's character, unless that page is already open.
    void Refresh();
    void UpdateTab(kSTATE state);
    /// Once the lobby is on top again, redraws what episodes, gifts and rewards may have changed meanwhile.
    void UpdateProgress();
    // Does the redraw for both UpdateProgress and CatchUp, without asking which layer is on top.
    void ShowProgress();

    void UpdateProfile();
    void UpdateIllusts();
    void MakeMemories();
    void OpenNightIllust(int night);

    void MakePuzzle();
    // Apart from MakePuzzle, because an exchange changes this number and its button without
    // rebuilding the grid.
    void UpdateDuplicates();
    void OnPuzzleRewarded();

    void MakeCutscenes();

    Ref<Grid> m_GridOfTab;
    Ref<Node> m_RootOfInfo, m_RootOfPuzzle, m_RootOfCutscene;
    Ref<Node> m_RootOfPuzzleOnButton, m_RootOfPuzzleOffButton;
    Ref<Node> m_RootOfCutSceneOnButton, m_RootOfCutSceneOffButton;
    Ref<Node> m_RootOfHiddenOnButton, m_RootOfHiddenOffButton;
    Ref<Sprite> m_SpriteOfThumbnail;
    Ref<Label> m_LabelOfName, m_LabelOfAge, m_LabelOfHeight, m_LabelOfLike, m_LabelOfHate, m_LabelOfMemo;
    Ref<Sprite> m_SpriteOfReward;
    Ref<Sprite> m_SpriteOfIllust;
    // Must be in the order of the nights, since a sprite's place in the list decides which night
    // it shows.
    std::vector<Ref<Sprite>> m_ListOfNightSprite;
    Ref<Node> m_RootOfPuzzleIllust;
    Ref<TextureWidget> m_TextureOfPuzzle;
    Ref<Grid> m_GridOfPuzzle;
    Ref<Sprite> m_SpriteOfPuzzleRewardButton;
    Ref<Label> m_LabelOfPuzzleRewardButton;
    Ref<Sprite> m_SpriteOfPuzzleDuplicateButton;
    Ref<Label> m_LabelOfPuzzleDuplicateButton;
    Ref<Label> m_LabelOfDuplicateQty;
    Ref<Grid> m_GridOfMemory;
    // Stays 0 until the first Refresh that finds a selected tab.
    int m_CharacterIndex = 0;
    std::vector<Ref<UIDiaryTab>> m_ListOfTab;
    // Empty until the puzzle is first built, which Initialization does not do.
    std::vector<Ref<UIPuzzleSlot>> m_ListOfPuzzle;
    std::vector<Ref<UIDiaryMemoryButton>> m_ListOfMemory;
    Ref<ScrollView> m_ScrollViewOfCutscene;
    Ref<Grid> m_GridOfCutscene;
    std::vector<Ref<UIDiaryCutsceneSlot>> m_ListOfCutscene;

    // A handler or widget renamed above must be renamed here too, or the class does not compile.
    // The character index and the lists of pooled cells are left out, as the code fills them
    // itself.
    BOOST_DESCRIBE_CLASS(UIDiary, (QLayer),
                         (OnTouchIllust, OnTouchNightIllust1, OnTouchNightIllust2, OnTouchHiddenEnding, OnTouchPuzzle,
                          OnTouchPuzzleZoom, OnTouchPuzzleReward, OnTouchExchangePuzzle, OnTouchCutScene),
                         (),
                         (m_GridOfTab, m_RootOfInfo, m_RootOfPuzzle, m_RootOfCutscene, m_RootOfPuzzleOnButton,
                          m_RootOfPuzzleOffButton, m_RootOfCutSceneOnButton, m_RootOfCutSceneOffButton,
                          m_RootOfHiddenOnButton, m_RootOfHiddenOffButton, m_SpriteOfThumbnail, m_LabelOfName,
                          m_LabelOfAge, m_LabelOfHeight, m_LabelOfLike, m_LabelOfHate, m_LabelOfMemo, m_SpriteOfReward,
                          m_SpriteOfIllust, m_ListOfNightSprite, m_RootOfPuzzleIllust, m_TextureOfPuzzle,
                          m_GridOfPuzzle, m_SpriteOfPuzzleRewardButton, m_LabelOfPuzzleRewardButton,
                          m_SpriteOfPuzzleDuplicateButton, m_LabelOfPuzzleDuplicateButton, m_LabelOfDuplicateQty,
                          m_GridOfMemory, m_ScrollViewOfCutscene, m_GridOfCutscene))
};

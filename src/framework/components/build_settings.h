#pragma once

#include "framework/objects/settings_asset.h"

// Settings for whoever builds the content. The running game reads neither.

namespace Quillmoor {

struct PanelDepthData {
    /// The template's built-in path.
    std::string m_Template;
    int m_Depth = 0;
    /// Its sorting layer, and what it is.
    std::string m_Explain;
    bool m_IsFolding = false;
};
BOOST_DESCRIBE_STRUCT(PanelDepthData, (), (m_Template, m_Depth, m_Explain, m_IsFolding))

/// Which screen has which panel depth, for reference, from the lowest drawn to the highest.
struct PanelDepthTable : SettingsAsset<PanelDepthTable> {
    std::vector<PanelDepthData> m_List;
};
BOOST_DESCRIBE_STRUCT(PanelDepthTable, (), (m_List))

struct OptimizationData {
    enum class kTYPE { None, Texture24, Texture32, ReadableTexture, Sprite, BackgroundSound, EffectSound };

    /// A folder under "content/".
    std::string DIR;
    kTYPE TYPE = kTYPE::None;
};
BOOST_DESCRIBE_STRUCT(OptimizationData, (), (DIR, TYPE))

/// What kind of asset each content folder holds. Once packed, no asset belongs to a folder any more.
class OptimizationSetting : public SettingsAsset<OptimizationSetting> {
public:
    [[nodiscard]] const std::vector<OptimizationData>& GetDatas() const { return m_ListOfOptimizationData; }
    [[nodiscard]] bool IsOptimizationAsset(OptimizationData::kTYPE, std::string_view /*path*/) const { return false; }
    [[nodiscard]] OptimizationData::kTYPE GetOptimizationType(std::string_view /*path*/) const {
        return OptimizationData::kTYPE::None;
    }

private:
    std::vector<OptimizationData> m_ListOfOptimizationData;

    BOOST_DESCRIBE_CLASS(OptimizationSetting, (), (), (), (m_ListOfOptimizationData))
};

} // namespace Quillmoor

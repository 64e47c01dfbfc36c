/*
 * Shows short messages on pooled toasts, each drawn above those opened before it. All toasts share
 * s_Stack, which Show counts up and DisposeObject settles, so each shown toast must be disposed
 * once.
 */
#include "framework/components/ui_toast.h"

#include "framework/pools/pool_manager.h"
#include "framework/pools/yield_manager.h"
#include "framework/text/text_manager.h"
#include "platform/scene/register.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"

namespace Quillmoor {

REGISTER_COMPONENT(UIToast);

namespace {

/// The counts start again when every toast has gone.
struct Stack {
    // The depth beneath all toasts. 0 means that it has not been taken yet.
    int m_Depth = 0;
    int m_Count = 0;
    int m_DisposeCount = 0;
};

PerRun<Stack> s_Stack;

} // namespace

void UIToast::Open(const std::string& text) {
    if (UIToast* toast = PoolManager::Instance().Pop<UIToast>())
        toast->Show(text, {}, 0);
}

void UIToast::Open(int bundleTextCode) {
    Open(BundleText(bundleTextCode));
}

void UIToast::OpenLocal(int localTextCode) {
    Open(LocalText(localTextCode));
}

void UIToast::Show(const std::string& text, Action callback, float delay) {
    // Keeps the panel hidden until AppearAfter has waited out the delay.
    m_RootOfPanel->GetNode().SetActive(false);
    QLayer::Show();
    if (s_Stack->m_Depth == 0) {
        UpdateDepth();
        s_Stack->m_Depth = Depth();
    }
    // On a base depth of 100, three toasts get 101, 102 and 103.
    m_RootOfPanel->SetDepth(s_Stack->m_Depth + ++s_Stack->m_Count);
    m_LabelText->SetText(text);
    m_LabelText->MakePixelPerfect();
    StartRoutine(AppearAfter(delay, std::move(callback)));
}

void UIToast::Show(int textCode, Action callback, float delay, bool useLocalData) {
    Show(useLocalData ? LocalText(textCode) : BundleText(textCode), std::move(callback), delay);
}

Routine UIToast::AppearAfter(float delay, Action callback) {
    if (delay != 0)
        co_await YieldManager::Instance().GetYield(delay);
    m_RootOfPanel->GetNode().SetActive(true);
    // Runs when the toast appears, not when it closes.
    RunOnce(callback);
}

void UIToast::DisposeObject() {
    // After three shows, two disposals change no depth and a new toast is the fourth. Only when
    // both counts match does numbering restart at 1.
    if (++s_Stack->m_DisposeCount == s_Stack->m_Count)
        s_Stack->m_Count = s_Stack->m_DisposeCount = 0;
    PoolManager::Instance().Push<UIToast>(this);
}

} // namespace Quillmoor

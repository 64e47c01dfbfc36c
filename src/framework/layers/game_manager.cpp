/*
 * Drives the stack of screens. Opening instantiates a template and registers its layer under a
 * class; closing takes the layer out of the registry before disposing it. Both end in a check that
 * tells subscribers about a changed top layer. Each frame also advances two clocks, one of which
 * is corrected when focus returns, and a press of the back key goes to the oldest queued pop-up or
 * else to the top layer.
 */
#include "framework/layers/game_manager.h"

#include "base/log.h"
#include "framework/pools/pool_manager.h"
#include "framework/resources/resource_manager.h"
#include "framework/util/util_manager.h"
#include "platform/scene/input.h"
#include "platform/scene/screen.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"

#include <algorithm>

namespace Quillmoor {

namespace {

constexpr int kFrameRate = 60;

} // namespace

void GameManager::Initialization(Enum rootTag, float width, float height, ScreenOrientation orientation) {
    // Focus is announced in tree order, and the tick must have caught up before a screen reads the clock.
    GetNode().SetSiblingIndex(0);
    Screen& screen = Screen::Current();
    screen.targetFrameRate = kFrameRate;
    screen.neverSleep = true;
    m_TransUIRoot = UtilManager::Instance().FindObject<Node>(rootTag);
    m_ScreenOrientation = orientation;
    m_GameScreenSize = {width, height};
    m_DeviceScreenSize = screen.size;
    // Reads the orientation and both sizes, so they must be set before this call.
    FitScreen();
}

void GameManager::FitScreen() {
    const Vec2 rate = m_DeviceScreenSize / m_GameScreenSize;
    const bool isPortrait = m_ScreenOrientation == ScreenOrientation::Portrait;
    m_Ratio = {1, 1};
    if (isPortrait && rate.x < rate.y) {
        // A 720x1280 design on a 1080x2400 device has the rates 1.5 and 1.875. Their quotient 1.25
        // is capped to 1.21875, and each end gains 1280 * 0.21875 / 2 = 140 design pixels.
        m_Ratio.y = std::min(rate.y / rate.x, kMAXRate);
        m_FixPixel = {0, m_GameScreenSize.y * (m_Ratio.y - 1) / 2};
    } else if (isPortrait) {
        m_Ratio.x = rate.x / rate.y;
    } else if (rate.x > rate.y) {
        m_Ratio.x = std::min(rate.x / rate.y, kMAXRate);
        m_FixPixel = {m_GameScreenSize.x * (m_Ratio.x - 1) / 2, 0};
    }
}

void GameManager::DisposeObject() {
    OnApplicationFocusEvent->Clear();
    OnChangeTopLayer->Clear();
}

void GameManager::Open(Type key, std::string_view path, Node* parent, const std::function<void(QLayer&)>& opened) {
    // A refused push never runs `opened`. A class whose layer was destroyed without a Pop finds
    // null here, so it can be opened again.
    if (m_IsClearing || m_Dic.Find(key))
        return;

    const auto source = ResourceManager::Instance().LoadResource<Template>(path);
    Node* node = source ? source->Instantiate(parent ? parent : GetUIRoot()) : nullptr;
    QLayer* layer = node ? node->Get<QLayer>() : nullptr;
    if (!layer) {
        Log::ErrorOnce("{0} is no template of a layer", path);
        if (node)
            node->DestroyImmediate();
        return;
    }

    // Registered first, so that `Initialization` and `opened` can already reach the layer by its
    // class, and a nested push of the same class is refused.
    m_Dic.Add(key, *layer);
    layer->Initialization();
    opened(*layer);
    CheckTopLayer();
}

void GameManager::Pop(Type key) {
    QLayer* layer = m_Dic.Find(key);
    if (!layer)
        return;
    // Unregistered before the disposal, so a Pop of the same class from within `DisposeObject`
    // finds nothing and does not dispose the layer twice.
    m_Dic.Remove(key);
    layer->DisposeObject();
    layer->m_HasClosed = true;
    CheckTopLayer();
    layer->GetNode().Destroy();
    AssetSource::RequestUnloadUnused();
}

void GameManager::Pop(const QLayer* layer) {
    if (const auto key = m_Dic.KeyOf(layer))
        Pop(*key);
}

void GameManager::Clear(const Action& callback) {
    // A Clear nested in a disposal puts back true at its end, so pushes stay refused until the
    // outermost one is through.
    const bool wasClearing = std::exchange(m_IsClearing, true);
    // The registry is emptied before the first disposal: a layer that pops itself or another while
    // being disposed finds nothing to close.
    for (QLayer* layer : std::exchange(m_Dic, {}).Layers()) {
        if (layer) {
            layer->DisposeObject();
            layer->GetNode().Destroy();
        }
    }
    // Restored before `callback` runs, so that after an outermost Clear the callback can push the
    // next screens.
    m_IsClearing = wasClearing;
    m_TopLayer = nullptr;
    AssetSource::RequestUnloadUnused();
    RunIfSet(callback);
}

void GameManager::DestroyQLayer(QLayer& layer) {
    layer.DisposeObject();
    layer.Destroy();
}

void GameManager::NotifyAll(Enum value) {
    // This walks a copy of the list, which may still hold a layer that an earlier recipient has
    // just closed. `m_HasClosed` keeps the value from reaching it.
    for (QLayer* layer : m_Dic.Layers()) {
        if (layer && !layer->m_HasClosed)
            layer->Notify(value);
    }
}

QLayer* GameManager::GetTopLayer() const {
    QLayer* top = nullptr;
    for (QLayer* layer : m_Dic.Layers()) {
        if (layer->GetNode().IsActive() && layer->IsTopCheckable() && (!top || layer->Depth() > top->Depth()))
            top = layer;
    }
    return top;
}

void GameManager::CheckTopLayer() {
    // Without subscribers `m_TopLayer` is left as it was, so a difference is still announced at
    // the first check after someone subscribes.
    if (!OnChangeTopLayer->HasSubscribers())
        return;
    if (QLayer* top = GetTopLayer(); top != m_TopLayer) {
        // Stored before the event is raised: a subscriber that opens or closes a layer comes back
        // here and must compare with the new top.
        m_TopLayer = top;
        OnChangeTopLayer->Raise(top);
    }
}

void GameManager::RemovePopup(const QLayer& layer) {
    // Entries whose pop-up no longer exists are swept out along with the given one.
    std::erase_if(m_EscapePopupQueue, [&](const QLayer* queued) { return !queued || queued == &layer; });
}

void GameManager::Update(float deltaTime) {
    m_Tick += deltaTime;
    m_PlayTime += deltaTime;
    if (m_TouchParticleType && Input::Current().WasReleased())
        SpawnTouchEffect();
    if (Input::Current().WasBackPressed())
        RouteBackKey();
}

void GameManager::OnFocus(bool hasFocus) {
    // Losing focus at 100 s and regaining it at 130 s adds 30 to the tick and nothing to the play
    // time. The event comes after this, so subscribers read the corrected tick.
    if (hasFocus)
        m_Tick += Time::Real() - m_PauseTime;
    else
        m_PauseTime = Time::Real();
    OnApplicationFocusEvent->Raise(hasFocus);
}

void GameManager::SpawnTouchEffect() const {
    if (QObject* effect = PoolManager::Instance().Pop(*m_TouchParticleType, nullptr)) {
        const UtilManager& util = UtilManager::Instance();
        const Vec2 position = util.ScreenToWorldPoint(Input::Current().PointerPosition());
        effect->GetNode().SetPosition(util.ClampPositionWithScreenSize(position));
        effect->Show();
    }
}

void GameManager::RouteBackKey() {
    const auto isBusy = [](const QLayer* layer) { return layer->IsBusyOverlay() && layer->GetNode().IsActive(); };
    // One active busy overlay anywhere in the stack swallows the key, even if it is not on top.
    if (std::ranges::any_of(m_Dic.Layers(), isBusy))
        return;
    QLayer* target = m_EscapePopupQueue.empty() ? GetTopLayer() : m_EscapePopupQueue.front().Get();
    // A target that does not take the key ends the search; nothing beneath it is asked.
    if (target && target->IsEscapeEvent())
        target->OnEscapeEvent();
}

} // namespace Quillmoor

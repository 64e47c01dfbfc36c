#pragma once

#include "framework/layers/layer_registry.h"
#include "framework/objects/singleton.h"

namespace Quillmoor {

enum class ScreenOrientation { Portrait, Landscape };

/// The layer stack: opens, notifies and closes screens by their exact class, routes the back key, counts time and fits
/// the design size to the device. A call that names a class that is not open does nothing, or answers false or empty.
/// T need only be declared, except where the layer itself is handed out.
class GameManager final : public SingletonSceneObject<GameManager> {
public:
    /// True when focus was regained.
    static inline PerRun<Event<bool>> OnApplicationFocusEvent;
    /// The new top layer, which may be none.
    static inline PerRun<Event<QLayer*>> OnChangeTopLayer;

    void Initialization(Enum rootTag, float width, float height, ScreenOrientation orientation);
    /// The pooled class that appears wherever a finger is lifted.
    void SetTouchEffectType(Type type) { m_TouchParticleType = type; }
    /// Only drops the subscribers of both events: the stack itself is never destroyed.
    void DisposeObject() override;

    /// Opens the template at `path` as the layer T, unless one is open, and hands it to `callback`.
    template <class T>
    void Push(const std::function<void(T&)>& callback, std::string_view path) {
        Open(TypeOf<T>(), path, nullptr, [&](QLayer& layer) {
            if (T* opened = layer.GetNode().Get<T>(); opened && callback)
                callback(*opened);
        });
    }
    /// The same under `parent`, or the UI root, with a callback for the moment the layer closes.
    template <class T>
    void Push(std::string_view path, Action disposeCallback = {}, Node* parent = nullptr) {
        Open(TypeOf<T>(), path, parent, [&](QLayer& layer) { layer.SetDisposeCallback(std::move(disposeCallback)); });
    }

    /// Unregisters the layer, disposes it, and destroys it at the end of the frame.
    template <class T>
    void Pop() {
        Pop(TypeOf<T>());
    }
    void Pop(Type key);
    void Pop(const QLayer* layer);
    /// Closes every layer, refusing pushes meanwhile, then runs `callback`. Message pop-ups stay.
    void Clear(const Action& callback);
    /// Disposes the layer and destroys its component, without a look at the registry.
    void DestroyQLayer(QLayer& layer);

    /// Disposes each object in order and leaves the list empty.
    template <class T>
    static void DisposeObjectList(std::vector<Ref<T>>& list) {
        for (T* object : std::exchange(list, {})) {
            if (object)
                object->DisposeObject();
        }
    }

    template <class T>
    void Notify(Enum value) {
        if (QLayer* layer = Find<T>())
            layer->Notify(value);
    }
    template <class T>
    [[nodiscard]] bool CheckResult(Enum value) {
        QLayer* layer = Find<T>();
        return layer && layer->CheckResult(value);
    }
    template <class T>
    void SendObject(Enum value, QObject* obj) {
        if (QLayer* layer = Find<T>())
            layer->ReceiveObject(value, obj);
    }
    template <class T>
    void Show() {
        if (QLayer* layer = Find<T>())
            layer->Show();
    }
    template <class T>
    void Hide() {
        if (QLayer* layer = Find<T>())
            layer->Hide();
    }
    using QObject::Hide;
    using QObject::Show;
    void NotifyAll(Enum value);

    template <class T>
    [[nodiscard]] bool HasKey() const {
        return Find<T>() != nullptr;
    }
    /// Open, with its node's own flag active.
    template <class T>
    [[nodiscard]] bool IsActive() const {
        const QLayer* layer = Find<T>();
        return layer && layer->GetNode().IsActive();
    }
    /// The layer T, or an interface of it.
    template <class T, class As = T>
    [[nodiscard]] As* GetObject() const {
        const QLayer* layer = Find<T>();
        return layer ? layer->GetNode().Get<As>() : nullptr;
    }
    template <class T>
    bool TryGetObject(T*& object) const {
        object = GetObject<T>();
        return HasKey<T>();
    }
    /// In registry order.
    [[nodiscard]] std::vector<Ref<QLayer>> GetLayers() const { return m_Dic.Layers(); }

    /// The deepest of the active layers that count for the top; of equals, the first in registry order.
    [[nodiscard]] QLayer* GetTopLayer() const;
    template <class T>
    [[nodiscard]] bool IsTop() const {
        const QLayer* top = GetTopLayer();
        return top && typeid(*top) == typeid(T);
    }
    /// Raises `OnChangeTopLayer` if the top layer is not the one last announced.
    void CheckTopLayer();

    /// Message pop-ups are not registered. They queue here for the back key, which goes to the oldest.
    void AddPopup(QLayer& layer) { m_EscapePopupQueue.emplace_back(&layer); }
    void RemovePopup(const QLayer& layer);
    [[nodiscard]] bool IsActivePopup() const { return !m_EscapePopupQueue.empty(); }

    [[nodiscard]] Node* GetUIRoot() const { return m_TransUIRoot; }
    /// Seconds since `ClearTick`, time without focus included.
    [[nodiscard]] double GetTick() const { return m_Tick; }
    void ClearTick() { m_Tick = 0; }
    /// Seconds of frames since `ClearPlayTime`.
    [[nodiscard]] double GetPlayTime() const { return m_PlayTime; }
    void ClearPlayTime() { m_PlayTime = 0; }

    [[nodiscard]] ScreenOrientation GetScreenOrientation() const { return m_ScreenOrientation; }
    /// How far the design size must stretch to fill the device, and the design pixels that this adds at each end.
    [[nodiscard]] Vec2 Ratio() const { return m_Ratio; }
    [[nodiscard]] Vec2 FixPixel() const { return m_FixPixel; }
    [[nodiscard]] Vec2 DeviceScreenSize() const { return m_DeviceScreenSize; }
    [[nodiscard]] Vec2 GameScreenSize() const { return m_GameScreenSize; }

private:
    static constexpr float kMAXRate = 1560.f / 1280;

    template <class T>
    [[nodiscard]] QLayer* Find() const {
        return m_Dic.Find(TypeOf<T>());
    }
    void Open(Type key, std::string_view path, Node* parent, const std::function<void(QLayer&)>& opened);
    void FitScreen();

    void Update(float deltaTime) override;
    void OnFocus(bool hasFocus) override;
    void SpawnTouchEffect() const;
    void RouteBackKey();

    std::vector<Ref<QLayer>> m_EscapePopupQueue;
    Ref<QLayer> m_TopLayer;
    LayerRegistry m_Dic;
    bool m_IsClearing = false;
    Ref<Node> m_TransUIRoot;
    double m_Tick = 0;
    double m_PlayTime = 0;
    double m_PauseTime = 0;
    std::optional<Type> m_TouchParticleType;
    ScreenOrientation m_ScreenOrientation = ScreenOrientation::Portrait;
    Vec2 m_Ratio, m_FixPixel, m_DeviceScreenSize, m_GameScreenSize;
};

} // namespace Quillmoor

/*
 * Runs the sample screens, each instantiated from a template and found through a component on it.
 * A screen holds the back key while it is enabled, and its closing answer carries whether
 * MarkCompleted came before Close. Offers hand their reward to the enclosing list, which pays it
 * through the function given to SetPurse and shows the new balance.
 */
#include "sdk/local/sample_screens.h"

#include "base/log.h"
#include "base/main_queue.h"
#include "platform/scene/input.h"
#include "platform/scene/register.h"
#include "platform/scene/template.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

#include <cmath>

REGISTER_COMPONENT(SampleSignIn);
REGISTER_COMPONENT(SampleVideo);
REGISTER_COMPONENT(SampleOfferList);
REGISTER_COMPONENT(SampleOffer);

Node* OpenSample(const std::string& name) {
    const auto sample = Resources::Current().Load<Template>("Templates/Samples/" + name);
    if (!sample)
        Log::Error("There is no template for the sample {0}", name);
    return sample ? sample->Instantiate(nullptr) : nullptr;
}

SampleScreen* SampleScreen::OpenScreen(const std::string& name, OnClosed onClosed) {
    const Node* node = OpenSample(name);
    SampleScreen* screen = node ? node->Get<SampleScreen>() : nullptr;
    // A failure is answered from the main queue, so the callback does not run inside the caller's
    // own call.
    if (screen)
        screen->m_OnClosed = std::move(onClosed);
    else
        MainQueue::Current().Post([onClosed] { onClosed(false); });
    return screen;
}

void SampleScreen::Close() {
    GetNode().Destroy();
    RunOnce(m_OnClosed, m_IsCompleted);
}

void SampleScreen::OnEnable() {
    Input::Current().SetBackInterceptor([this] { Close(); });
}

// The interceptor captures this screen, so it must not stay set once the screen is disabled.
void SampleScreen::OnDisable() {
    Input::Current().SetBackInterceptor(nullptr);
}

void SampleSignIn::Ask(std::string_view provider, OnClosed onClosed) {
    if (const auto* sheet = Open<SampleSignIn>("SignIn", std::move(onClosed)))
        sheet->m_LabelOfTitle->SetText(Format(sheet->m_LabelOfTitle->Text(), provider));
}

void SampleSignIn::Continue() {
    MarkCompleted();
    Close();
}

void SampleVideo::Update(float deltaTime) {
    m_Played += deltaTime;
    m_Gauge->SetFillAmount(m_Played / m_Seconds);
    // Rounding up keeps the label above 0 while playing: of 3 seconds, 0.5 played shows 3 and 2.1
    // played shows 1.
    if (m_Played < m_Seconds)
        return m_LabelOfCountdown->SetText(Format("{0}", static_cast<int>(std::ceil(m_Seconds - m_Played))));

    MarkCompleted();
    m_WhilePlaying->SetActive(false);
    m_WhenEnded->SetActive(true);
}

void SampleOfferList::SetPurse(std::function<int(int)> earn) {
    m_Earn = std::move(earn);
    // Earning 0 leaves the balance alone and fetches it for the label.
    Earn(0);
}

void SampleOfferList::Earn(int amount) {
    m_LabelOfBalance->SetText(std::to_string(m_Earn(amount)));
}

void SampleOffer::OnCreate() {
    m_LabelOfReward->SetText(Format("+{0}", m_Reward));
}

void SampleOffer::Take() {
    m_Button->SetActive(false);
    m_DoneMark->SetActive(true);
    GetNode().GetInParents<SampleOfferList>()->Earn(m_Reward);
}

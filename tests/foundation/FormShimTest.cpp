#include "platform/host/DomainLib/MorvWPFForm.h"
#include "standin/control/Forms.h"
#include "tests/support/FaultSweep.h"

namespace {

using FormShim = HostTest;

// A form as a feature writes one: it answers the close itself and keeps everything else as the host has it.
class ClosingForm : public MorvWPFForm
{
public:
    FormCloseActionType OnClose() override { return kFormCloseRefused; }
    void* Reserved() const { return m_reserved; }
    void SetReserved(void* value) { m_reserved = value; }
    FormWinTag* FormWin() const { return m_formWin; }
};

const FormEventType kAllEvents[] = {kFormEventCreate,           kFormEventClose,   kFormEventDestroy,
                                    kFormEventResize,           kFormEventEscape,  kFormEventHandledByProcedure,
                                    kFormEventMultiUserRefresh, kFormEventAmIAWPF, static_cast<FormEventType>(3)};

TEST_F(FormShim, AWindowWithoutAFormAnswersNothing)
{
    FormWinTag& window = OpenForm(nullptr);
    for (const FormEventType event : kAllEvents)
        EXPECT_EQ(MorvWPFForm::FormProc(&window, event, nullptr, 0, 1, 1), 0) << event;
    EXPECT_EQ(MorvWPFForm::FormProc(nullptr, kFormEventHandledByProcedure, nullptr, 0, 0, 0), 0);
    EXPECT_THAT(CallOrder({"MorvWPFForm::On"}), IsEmpty());
}

TEST_F(FormShim, EachEventReachesItsOperationAndGivesItsAnswer)
{
    ClosingForm form;
    FormWinTag& window = OpenForm(&form);
    FormObjTag control;
    struct Case
    {
        FormEventType event;
        std::int64_t first, second;
        std::int64_t result;
        std::vector<std::string> call; // the operation and its arguments after the form, or nothing
    };
    const std::string windowText = Value(static_cast<const void*>(&window)).Text();
    const std::string controlText = Value(static_cast<const void*>(&control)).Text();
    const Case cases[] = {
        {kFormEventCreate, 77, 0, 0, {"MorvWPFForm::OnCreate", windowText, "77"}},
        {kFormEventClose, 0, 0, kFormCloseRefused, {}},
        {kFormEventDestroy, 0, 0, 0, {"MorvWPFForm::OnDestroy"}},
        {kFormEventResize, 0x12345, 0xFFFF0007, 0, {"MorvWPFForm::OnResize", "9029", "7"}},
        {kFormEventEscape, 0, 0, 0, {"MorvWPFForm::OnEscape", controlText, "-2"}},
        {kFormEventHandledByProcedure, 0, 0, 1, {}},
        {kFormEventMultiUserRefresh, 0, 0, 0, {"MorvWPFForm::OnMultiUserRefresh"}},
        {kFormEventAmIAWPF, 0, 0, 1, {"MorvWPFForm::OnGetAmIAWPF"}},
        {static_cast<FormEventType>(3), 0, 0, 0, {}},
    };
    for (const auto& [event, first, second, result, call] : cases)
    {
        ClearJournal();
        EXPECT_EQ(MorvWPFForm::FormProc(&window, event, &control, -2, first, second), result) << event;
        const Texts calls = CallOrder({"MorvWPFForm::On"});
        if (call.empty())
        {
            EXPECT_THAT(calls, IsEmpty()) << event;
            continue;
        }
        ASSERT_THAT(calls, ElementsAre(call[0])) << event;
        Texts arguments = LastCallTo(call[0]);
        arguments.erase(arguments.begin()); // the form
        EXPECT_THAT(arguments, ElementsAreArray(call.begin() + 1, call.end())) << event;
    }
}

TEST_F(FormShim, TheFormsOwnAnswersComeBackAsTheEngineReadsThem)
{
    ClosingForm form;
    FormWinTag& window = OpenForm(&form);
    Script("MorvWPFForm::OnCreate", false);
    Script("MorvWPFForm::OnEscape", 42);
    Script("MorvWPFForm::OnGetAmIAWPF", 0);
    EXPECT_EQ(MorvWPFForm::FormProc(&window, kFormEventCreate, nullptr, 0, 0, 0), 1) << "a refused creation";
    EXPECT_EQ(MorvWPFForm::FormProc(&window, kFormEventEscape, nullptr, 0, 0, 0), 42);
    EXPECT_EQ(MorvWPFForm::FormProc(&window, kFormEventAmIAWPF, nullptr, 0, 0, 0), 0);
}

TEST_F(FormShim, CopiesCarryAllThreeFieldsAndDeletingRunsTheHostsDestructor)
{
    int reserved = 0;
    FormWinTag window;
    auto* original = new ClosingForm;
    original->SetFormWinHandle(&window);
    original->SetHwnd(reinterpret_cast<HWND>(0x44));
    original->SetReserved(&reserved);

    ClosingForm copy(*original);
    ClosingForm assigned;
    EXPECT_EQ(&(assigned = *original), &assigned);
    for (ClosingForm* form : {&copy, &assigned})
    {
        EXPECT_EQ(form->FormWin(), &window);
        EXPECT_EQ(form->GetHWnd(), reinterpret_cast<HWND>(0x44));
        EXPECT_EQ(form->Reserved(), &reserved);
        EXPECT_EQ(form->OnClose(), kFormCloseRefused) << "the copy is still a closing form";
    }

    delete static_cast<MorvWPFForm*>(original);
    delete[] new ClosingForm[3];
    EXPECT_EQ(CallCount("MorvWPFForm::~MorvWPFForm"), 4u);
}

ClosingForm sweptForm;
FormWinTag* sweptWindow = nullptr;

void RouteEveryEvent()
{
    for (const FormEventType event : kAllEvents)
        MorvWPFForm::FormProc(sweptWindow, event, nullptr, 0, 1, 2);
}

FAULT_SWEEP(FormShim, {.name = "EveryEvent",
                       .arrange = [] { sweptWindow = &OpenForm(&sweptForm); },
                       .act = RouteEveryEvent,
                       .mayThrow = true});

} // namespace

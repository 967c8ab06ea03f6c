// The call log and scripted reactions.
#include "fixtures/EngineStandIn.h"

namespace {

using camvyro::TLogValue;
using TKind = camvyro::TLogValue::TKind;

// Checks kind and value of each argument, since a log that merely looks right as text could hide a
// wrong type.
TEST_F(EngineTest, EveryCallIsLoggedWithItsTypedArguments) {
    char folder[256] = "C:\\GERBER\\";
    char file[256] = "top.gbr";
    char header[256] = "";
    DllApi::My_ID_DRILL_SAVE(3, folder, file, 2, 4, 0, 1, 2, 1, 0, header, 7);
    const std::vector<camvyro::TLogCall> calls = Control().Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Name, "My_ID_DRILL_SAVE");
    // Each value lists kind, integer, real and text, and the members that a kind doesn't use stay
    // at zero or empty. Byte arguments keep their number in the integer member but have a kind of
    // their own.
    const std::vector<TLogValue> expected = {
        {TKind::Integer, 3, 0, {}},     {TKind::Text, 0, 0, "C:\\GERBER\\"},
        {TKind::Text, 0, 0, "top.gbr"}, {TKind::Integer, 2, 0, {}},
        {TKind::Integer, 4, 0, {}},     {TKind::Integer, 0, 0, {}},
        {TKind::Integer, 1, 0, {}},     {TKind::Integer, 2, 0, {}},
        {TKind::Byte, 1, 0, {}},        {TKind::Byte, 0, 0, {}},
        {TKind::Text, 0, 0, ""},        {TKind::Integer, 7, 0, {}},
    };
    EXPECT_EQ(calls[0].Arguments, expected);

    // Starts the log afresh, so the two calls below have the indexes 0 and 1.
    Control().ClearLog();
    DllApi::My_ID_EDIT_ROTATE(3, 45.5);
    double x = 0, y = 0;
    DllApi::GetLogicalCoords(3, 1, 2, &x, &y);
    ASSERT_EQ(Control().Calls().size(), 2u);
    EXPECT_EQ(Control().Calls()[0].Arguments[1], (TLogValue{TKind::Real, 0, 45.5, {}}));
    // Argument 3 is the pointer to x. An output parameter is logged as an address, not as the
    // number behind it.
    EXPECT_EQ(Control().Calls()[1].Arguments[3].Kind, TKind::Address);
}

TEST_F(EngineTest, LoggingCanBeSwitchedOff) {
    Control().SetLogging(false);
    DllApi::OnIdle();
    Control().SetLogging(true);
    DllApi::InitServer();
    // The single entry is InitServer: OnIdle was skipped, and switching the logging leaves no
    // entry itself.
    ASSERT_EQ(Control().Calls().size(), 1u);
    EXPECT_EQ(Control().Calls()[0].Name, "InitServer");
}

TEST_F(EngineTest, AReactionRunsDuringItsEntryAfterTheEntrysOwnWork) {
    int32_t documentSeen = -1;
    // The reaction writes to a local variable through a reference, so it must not run after this
    // test has returned.
    Control().React("CreateServerWindow", [&] { CAMApi::CAMAPI_GetCurrentDocHandle(documentSeen); });
    DllApi::CreateServerWindow(100);
    // It started at -1, so a positive number shows both that the reaction ran and that the entry
    // had already made a document current.
    EXPECT_GT(documentSeen, 0);
    const std::vector<camvyro::TLogCall> calls = Control().Calls();
    // Calls made by a reaction are logged too, after the entry that triggered them.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Name, "CreateServerWindow");
    EXPECT_EQ(calls[1].Name, "CAMAPI_GetCurrentDocHandle");
}

} // namespace

TEST(EngineTrace, EachRecordedCallBecomesOneLine) {
    camvyro::TCallLog log;
    log.Trace = std::tmpfile();
    ASSERT_NE(log.Trace, nullptr);
    char text[] = "top.gbr";
    int32_t value = 0;
    log.Record("FileLoad", text, int32_t{1});
    // A pointer is traced as & when it is set and as null when it is not. The cast gives the null
    // a pointer type to record.
    log.Record("CAMAPI_QueryDocumentData_XYList", int32_t{1}, int32_t{-3}, 2.5, &value,
               static_cast<double*>(nullptr));
    // Switching the log off also stops the trace, so OnIdle must not appear in the text below.
    log.Enabled = false;
    log.Record("OnIdle");

    // A stream that was written needs a reposition before it can be read, and the reading has to
    // start at the front.
    std::rewind(log.Trace);
    char buffer[256] = {};
    const size_t n = std::fread(buffer, 1, sizeof buffer - 1, log.Trace);
    std::fclose(log.Trace);
    EXPECT_EQ(std::string(buffer, n),
              "FileLoad(\"top.gbr\", 1)\nCAMAPI_QueryDocumentData_XYList(1, -3, 2.5, &, null)\n");
}

// Keep and Trace work separately: with Keep off, each call still reaches the stream while the list
// in memory stays empty.
TEST(EngineTrace, ATracedCallIsStreamedAndNotKept) {
    camvyro::TCallLog log;
    log.Keep = false;
    log.Trace = std::tmpfile();
    ASSERT_NE(log.Trace, nullptr);
    for (int32_t i = 0; i < 3; ++i) log.Record("OnIdle", i);
    EXPECT_TRUE(log.Calls.empty());
    std::rewind(log.Trace);
    char buffer[64] = {};
    const size_t n = std::fread(buffer, 1, sizeof buffer - 1, log.Trace);
    std::fclose(log.Trace);
    EXPECT_EQ(std::string(buffer, n), "OnIdle(0)\nOnIdle(1)\nOnIdle(2)\n");
}

TEST(EngineTrace, KeptCallsAreBoundedAndTheLatestStay) {
    camvyro::TCallLog log;
    log.Capacity = 8;
    for (int32_t i = 0; i < 100; ++i) log.Record("OnIdle", i);
    // An upper bound and not an exact count, so the log is free to drop several old entries at
    // once.
    EXPECT_LE(log.Calls.size(), 8u);
    ASSERT_FALSE(log.Calls.empty());
    EXPECT_EQ(log.Calls.back().Arguments[0].Integer, 99);
    // Consecutive numbers up to 99 prove that entries are dropped from the old end only, with no
    // gaps. With eight kept they would be 92 to 99.
    for (size_t i = 1; i < log.Calls.size(); ++i)
        EXPECT_EQ(log.Calls[i].Arguments[0].Integer, log.Calls[i - 1].Arguments[0].Integer + 1);
}

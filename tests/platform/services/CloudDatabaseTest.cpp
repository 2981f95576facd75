/*
 * Checks how database references turn keys into paths and which requests get through to the
 * database. A recording database stands behind the references and notes each call as one line of
 * text, so a test can compare what arrived with what was asked. Bad keys are caught in the
 * reference itself: it becomes invalid, its requests come back faulted, and the recorded list
 * stays empty. That error also passes down to child references.
 */
#include "platform/services/CloudDatabase.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Services::DatabaseErrorCode;
using Services::DatabasePath;
using Services::DatabaseReference;

/// Records every path it is asked about; every request succeeds at once.
class RecordingDatabase final : public Services::CloudDatabase {
public:
    // One line per call in the order of arrival, such as "set /users/u1/currency 12.5". An empty
    // list proves that a request was stopped before the database.
    std::vector<std::string> requests;

    Services::DatabaseTask Set(const DatabasePath& path, const nlohmann::json& value) override {
        requests.push_back("set " + path.ToString() + " " + value.dump());
        return Services::DatabaseTask::FromResult({});
    }
    // The answer is 7 whatever the path, a value no test writes, so a 7 in a result can only have
    // come through this call.
    Services::DatabaseReadTask Get(const DatabasePath& path) override {
        requests.push_back("get " + path.ToString());
        return Services::DatabaseReadTask::FromResult({nlohmann::json(7)});
    }
    Services::DatabaseTask Remove(const DatabasePath& path) override {
        requests.push_back("remove " + path.ToString());
        return Services::DatabaseTask::FromResult({});
    }
};

// One key and whether it may be used as a path segment.
struct SegmentCase {
    std::string segment;
    bool accepted;
};

class DatabaseSegmentTest : public ::testing::TestWithParam<SegmentCase> {};

// The three requests are made before the branch, for good and bad keys alike, so both outcomes are
// judged on the same calls. An accepted key must give exactly three records and a refused one
// none.
TEST_P(DatabaseSegmentTest, AKeyThatCouldNameAnotherNodeIsRefusedNotEscaped) {
    RecordingDatabase database;
    const DatabaseReference user = database.RootReference().Child("users").Child(GetParam().segment);
    const auto write = user.Child("currency").SetValueAsync(12.5);
    const auto read = user.Child("currency").GetValueAsync();
    const auto removal = user.RemoveValueAsync();

    if (GetParam().accepted) {
        EXPECT_FALSE(DatabasePath::SegmentError(GetParam().segment));
        ASSERT_TRUE(user.IsValid());
        EXPECT_EQ(user.Path().Segments(), (std::vector<std::string>{"users", GetParam().segment}))
            << "the key is one segment, exactly as given";
        EXPECT_EQ(database.requests.size(), 3u);
        EXPECT_TRUE(write.IsSucceeded() && read.IsSucceeded() && removal.IsSucceeded());
        return;
    }
    EXPECT_TRUE(DatabasePath::SegmentError(GetParam().segment));
    EXPECT_FALSE(user.IsValid());
    EXPECT_TRUE(database.requests.empty()) << "nothing reaches the database";
    // Set and Remove return the same task type and can share this loop. Get returns another type
    // and is checked on its own below. The task's text must equal the reference's own error, so
    // the caller learns which key was at fault.
    for (const auto* task : {&write, &removal}) {
        ASSERT_TRUE(task->IsFaulted());
        ASSERT_TRUE(task->GetFault().inner);
        EXPECT_EQ(task->GetFault().inner->code, DatabaseErrorCode::InvalidPath);
        EXPECT_EQ(task->GetFault().text, user.Error());
    }
    EXPECT_TRUE(read.IsFaulted());
}

// The key with a NUL inside is built with its length of 3. From the bare literal the string would
// end at the NUL and become "a", which would not test the control character at all.
INSTANTIATE_TEST_SUITE_P(
    Keys, DatabaseSegmentTest,
    ::testing::Values(SegmentCase{"Xy7kPq2RmZb3", true}, SegmentCase{"user name with spaces", true},
                      SegmentCase{"?print=pretty&x=%2F", true}, SegmentCase{"\xC3\xA9l\xC3\xA8ve", true},
                      SegmentCase{"-", true}, SegmentCase{"", false}, SegmentCase{"a/b", false},
                      SegmentCase{"/", false}, SegmentCase{"..", false}, SegmentCase{"a.json", false},
                      SegmentCase{"#frag", false}, SegmentCase{"$priority", false}, SegmentCase{"a[0]", false},
                      SegmentCase{"]", false}, SegmentCase{std::string("a\0b", 3), false},
                      SegmentCase{"line\nbreak", false}, SegmentCase{"tab\t", false}, SegmentCase{"del\x7F", false}));

// The second Child call uses a good key, yet the result must stay invalid with the first error
// unchanged. The message has to quote the offending '/' character.
TEST(DatabaseReferenceTest, TheChildrenOfARefusedReferenceKeepItsError) {
    RecordingDatabase database;
    const DatabaseReference refused = database.RootReference().Child("users").Child("a/b");
    const DatabaseReference below = refused.Child("currency");
    EXPECT_FALSE(below.IsValid());
    EXPECT_EQ(below.Error(), refused.Error());
    EXPECT_NE(refused.Error().find("'/'"), std::string::npos) << refused.Error();
}

// No database object exists here at all, so the fault must be produced by the reference alone,
// with the text given to Invalid.
TEST(DatabaseReferenceTest, ADatabaseThatCannotGiveItsRootRefusesEveryRequest) {
    const DatabaseReference root = DatabaseReference::Invalid("the database address is malformed");
    const auto read = root.Child("users").GetValueAsync();
    ASSERT_TRUE(read.IsFaulted());
    EXPECT_EQ(read.GetFault().text, "the database address is malformed");
}

// The removal goes to the user node, one level above the value, and its record shows that shorter
// path. The list is compared in order, so an extra or repeated request would fail too.
TEST(DatabaseReferenceTest, ValidRequestsReachTheDatabaseWithTheirPathAndValue) {
    RecordingDatabase database;
    const DatabaseReference currency = database.RootReference().Child("users").Child("u1").Child("currency");
    currency.SetValueAsync(12.5);
    const auto read = currency.GetValueAsync();
    database.RootReference().Child("users").Child("u1").RemoveValueAsync();
    EXPECT_EQ(database.requests,
              (std::vector<std::string>{"set /users/u1/currency 12.5", "get /users/u1/currency", "remove /users/u1"}));
    EXPECT_EQ(read.Result().value, 7);
}

} // namespace

#include "tools/SimilarPhotoGrouping.h"

#include <gtest/gtest.h>

#include <stop_token>
#include <string>
#include <vector>

#include "platform/Collation.h"
#include "platform/Date.h"

namespace sorvane {
namespace {

// A photo whose signature differs from the all-zero one in the lowest `bits` bits of both
// hashes: photos whose bit counts are at most 10 apart match.
AnalyzedPhoto photo(const std::string& url, int bits, int64_t size = 100,
                    std::optional<Date> modified = std::nullopt) {
    AnalyzedPhoto analyzed;
    analyzed.photo.url = url;
    analyzed.photo.size = size;
    analyzed.photo.modifiedAt = modified;
    const uint64_t hash = bits == 0 ? 0 : (~uint64_t{0} >> (64 - bits));
    analyzed.signature.differenceHash = hash;
    analyzed.signature.averageHash = hash;
    analyzed.signature.red = analyzed.signature.green = analyzed.signature.blue = 0.5;
    analyzed.signature.aspectRatio = 1.5;
    return analyzed;
}

Date at(double unixSeconds) { return dateFromUnixSeconds(unixSeconds).value(); }

std::vector<std::vector<std::string>> urlsOf(const std::vector<SimilarPhotoGroup>& groups) {
    std::vector<std::vector<std::string>> urls;
    for (const SimilarPhotoGroup& group : groups) {
        urls.emplace_back();
        for (const SimilarPhoto& p : group.photos) urls.back().push_back(p.url);
    }
    return urls;
}

class SimilarPhotoGroupingTest : public ::testing::Test {
protected:
    std::optional<std::vector<SimilarPhotoGroup>> group(std::vector<AnalyzedPhoto> photos,
                                                        std::stop_token stop = {}) {
        return groupSimilarPhotos(std::move(photos), collator, stop);
    }
    LocalizedStandardCollator collator;
};

TEST_F(SimilarPhotoGroupingTest, MembersAreComparedWithTheSeedOnly) {
    // A ~ B and B ~ C, but A and C are 12 bits apart: C stays out, and is never a seed's
    // partner again since B is taken.
    auto chain = group({photo("/p/a.jpg", 0), photo("/p/b.jpg", 6), photo("/p/c.jpg", 12)});
    ASSERT_TRUE(chain);
    EXPECT_EQ(urlsOf(*chain), (std::vector<std::vector<std::string>>{{"/p/a.jpg", "/p/b.jpg"}}));

    // A matches B (5 bits) and C (6 bits); B and C, 11 bits apart, would not match each other:
    // all three join A, and the similarity is the lower score, A–C.
    auto star = group({photo("/p/a.jpg", 5), photo("/p/b.jpg", 0), photo("/p/c.jpg", 11)});
    ASSERT_TRUE(star);
    ASSERT_EQ(star->size(), 1u);
    EXPECT_EQ((*star)[0].photos.size(), 3u);
    EXPECT_DOUBLE_EQ((*star)[0].similarity, 1 - (0.45 * 6 / 64 + 0.35 * 6 / 64));

    EXPECT_EQ(group({photo("/p/a.jpg", 0)}), std::vector<SimilarPhotoGroup>{});
    EXPECT_EQ(group({}), std::vector<SimilarPhotoGroup>{});
}

TEST_F(SimilarPhotoGroupingTest, PhotosRunFromTheOldestAndEqualDatesFollowPathOrder) {
    auto groups =
        group({photo("/p/2020.jpg", 0, 1, at(1.6e9)), photo("/p/2018.jpg", 0, 1, at(1.5e9)),
               photo("/p/undated.jpg", 0, 1), photo("/p/same 10.jpg", 0, 1, at(1.5e9)),
               photo("/p/same 2.jpg", 0, 1, at(1.5e9))});
    ASSERT_TRUE(groups);
    EXPECT_EQ(
        urlsOf(*groups),
        (std::vector<std::vector<std::string>>{
            {"/p/undated.jpg", "/p/2018.jpg", "/p/same 2.jpg", "/p/same 10.jpg", "/p/2020.jpg"}}));
    EXPECT_EQ((*groups)[0].id(), "/p/undated.jpg");
    EXPECT_EQ((*groups)[0].similarity, 1.0);
}

TEST_F(SimilarPhotoGroupingTest, GroupsWithMoreBytesComeFirstAndEqualTotalsFollowPathOrder) {
    // Three groups far apart from each other: 40 bits between their signatures.
    auto groups = group({photo("/p/x 10.jpg", 0, 300), photo("/p/x 10b.jpg", 0, 300),
                         photo("/p/x 2.jpg", 20, 100), photo("/p/x 2b.jpg", 20, 500),
                         photo("/p/y.jpg", 40, 1000), photo("/p/yb.jpg", 40, 1)});
    ASSERT_TRUE(groups);
    EXPECT_EQ(urlsOf(*groups),
              (std::vector<std::vector<std::string>>{{"/p/y.jpg", "/p/yb.jpg"},
                                                     {"/p/x 2.jpg", "/p/x 2b.jpg"},
                                                     {"/p/x 10.jpg", "/p/x 10b.jpg"}}));
}

TEST_F(SimilarPhotoGroupingTest, StopsWithoutGroupsWhenCancelled) {
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(group({photo("/p/a.jpg", 0), photo("/p/b.jpg", 0)}, stop.get_token()));
}

}  // namespace
}  // namespace sorvane

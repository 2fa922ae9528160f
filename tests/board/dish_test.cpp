// The board's shape: rules read and written in B/S notation, the status
// text, and which sizes and rules a dish may have.

#include "board/Dish.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(Dish, TheDefaultIsTheClassicBoard) {
    const Dish dish;
    EXPECT_EQ(dish.width, 300);
    EXPECT_EQ(dish.height, 200);
    EXPECT_EQ(dish.edges, Edges::Walls);
    EXPECT_EQ(RuleText(dish.rule), "B3/S23");
    EXPECT_TRUE(dish.IsValid());
    EXPECT_EQ(DescribeDish(dish), "300 \u00D7 200, B3/S23");
    EXPECT_EQ(DescribeDish(Dish{1000, 800, Edges::Wrap, *ParseRule("B36/S23")}), "1000 \u00D7 800 torus, B36/S23");
}

TEST(Dish, RulesReadInEveryNotation) {
    struct Case {
        const char* text;
        const char* rule;  // as written back; nullptr: refused
    };
    const Case cases[] = {
        {"B3/S23", "B3/S23"},
        {"b3/s23", "B3/S23"},
        {"B3S23", "B3/S23"},
        {"b3s23", "B3/S23"},
        {"S23/B3", "B3/S23"},
        {"s23b3", "B3/S23"},
        {"23/3", "B3/S23"},
        {"23/36", "B36/S23"},
        {"B63/S32", "B36/S23"},
        {"  B36/S23\t\r\n", "B36/S23"},
        {"B3678/S34678", "B3678/S34678"},
        {"B2/S", "B2/S"},
        {"/2", "B2/S"},
        {"B/S", "B/S"},
        {"B0/S8", "B0/S8"},
        {"B3/S012345678", "B3/S012345678"},
        {"", nullptr},
        {"23", nullptr},
        {"B3", nullptr},
        {"S23", nullptr},
        {"B3/", nullptr},
        {"B9/S23", nullptr},
        {"B3/S29", nullptr},
        {"B3//S23", nullptr},
        {"B3/B23", nullptr},
        {"X3/S23", nullptr},
        {"B3/S2 3", nullptr},
        {"23/3/2", nullptr},
        {"B3/S23:T10,10", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<LifeRule> rule = ParseRule(c.text);
        if (c.rule == nullptr) {
            EXPECT_FALSE(rule.has_value()) << '"' << c.text << '"';
        } else {
            ASSERT_TRUE(rule.has_value()) << '"' << c.text << '"';
            EXPECT_EQ(RuleText(*rule), c.rule) << '"' << c.text << '"';
        }
    }
    for (const NamedRule& named : kNamedRules) EXPECT_EQ(ParseRule(RuleText(named.rule)), named.rule) << named.name;
}

TEST(Dish, SidesAndRulesWithinRange) {
    EXPECT_TRUE((Dish{8, 4096}).IsValid());
    EXPECT_TRUE((Dish{4096, 8}).IsValid());
    EXPECT_FALSE((Dish{7, 200}).IsValid());
    EXPECT_FALSE((Dish{300, 4097}).IsValid());
    EXPECT_FALSE((Dish{300, 200, Edges::Walls, LifeRule{1u << 9, 0}}).IsValid());
    EXPECT_FALSE((Dish{300, 200, Edges::Walls, LifeRule{0, 1u << 12}}).IsValid());

    const Dish dish{65, 63};
    EXPECT_TRUE(dish.Contains(1, 1));
    EXPECT_TRUE(dish.Contains(65, 63));
    EXPECT_FALSE(dish.Contains(0, 5));
    EXPECT_FALSE(dish.Contains(66, 5));
    EXPECT_FALSE(dish.Contains(5, 64));
}

}  // namespace

#pragma once

#include <string>

// The points bonuses. The record of the last bonus date:
class ChangePointStatus {
public:
    // The date of the last daily or welcome-back bonus.
    struct DailyBonus {
        std::string version;
        std::string dateTime;  // a local date at midnight, "YYYY-MM-DD 00:00:00"

        static void Fields(auto& self, auto&& field) {
            field("version", self.version);
            field("dateTime", self.dateTime);
        }
    };
};

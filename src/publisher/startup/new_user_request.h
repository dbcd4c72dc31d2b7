#pragma once

#include "publisher/requests/base_data.h"

namespace publisher {

/// The body of the new-user request.
struct NewUserRequest : BaseData {
    std::string tc_string;

    NewUserRequest() { locale = ""; }
    void Fields(JsonFields& field) {
        BaseData::Fields(field);
        field("tc_string", tc_string);
    }
};

}  // namespace publisher

#pragma once
// The paging condition the person chooser hands its model.

#include <string>

namespace Horalux {

struct PersonQueryCondition {
    std::string departmentText;  // department id as decimal text; not read by the model
    std::string secondText;
    std::string keywordText;  // UTF-8, percent-encoded; not read by the model
    int32_t pageSize = 0;
    int32_t pageNumber = 0;  // from 1
    int32_t value1 = -1;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = -1;
    bool flag = false;
    bool checkNewRows = false;  // rows built while set start checked
};

}  // namespace Horalux

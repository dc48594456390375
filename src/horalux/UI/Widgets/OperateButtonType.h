#pragma once
// Typed buttons of ACSTableOperateItemWidget; pages tell them apart by their object names.

namespace Horalux {

enum OperateButtonType {
    OperateButtonNone = 0,
    OperateButtonEdit = 1,    // "BtnEdit"
    OperateButtonDelete = 2,  // "BtnDelete"
    OperateButtonEnable = 3,  // "BtnEnableEnable"
    OperateButtonUser = 4,    // "BtnUser"
    OperateButtonAgain = 5,   // "BtnAgain"
    OperateButtonDetail = 6,  // "BtnDetail"
    OperateButtonUp = 7,      // "BtnUp"
    OperateButtonDown = 8     // "BtnDown"
};

}  // namespace Horalux

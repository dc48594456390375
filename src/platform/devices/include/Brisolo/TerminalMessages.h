#pragma once
// Messages between the module and the attendance display terminals. Texts are UTF-8 (local 8-bit
// is UTF-8 on this platform).

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Brisolo {

// What the library reports with a callback; the data pointer is a TerminalEvent.
enum class CallBackType {
    Login = 0,        // a terminal logs in
    Logout = 1,       // a logged-in terminal closed its connection
    BondDevices = 2,  // a logged-in terminal asks for its linked devices
    Disconnect = 3,   // a logged-in terminal's connection broke or was closed
};

struct TerminalEvent {
    std::string registerId;
    std::string ip;
    int port = 0;
};

// Answer to a login.
struct LoginRes {
    uint8_t result = 0;   // 1 accepted, 0 refused
    uint32_t status = 0;  // 200 accepted, 502 unknown register ID, 503 already connected
    std::string registerId;
    std::string displayerName;  // empty when refused
    std::string reserved;
    std::string ip;  // the connection the answer goes to
    int port = 0;
};

// One linked device: the four texts are encrypted with the displayer key.
struct BondDeviceItem {
    std::string ip;
    std::string number;
    std::string account;
    std::string secret;
    std::set<int32_t> channels;  // 0 = the device itself
};

// Answer to a request for the linked devices.
struct BondDeviceRes {
    uint8_t result = 0;  // 1 answered, 0 failed
    std::string registerId;
    uint32_t status = 0;  // 200, or 502
    std::string key;      // the displayer key; empty when refused
    std::vector<BondDeviceItem> devices;
    std::string reserved;
};

// Notice that a displayer's settings were saved.
struct MotifyInfoReq {
    std::string registerId;
    uint32_t kind = 1;
};

// One punch shown on a terminal. Pictures are Base64 texts with their lengths beside them.
struct AttendanceInfo {
    std::string registerId;
    std::string status;
    std::string name;
    int32_t sex = 0;
    std::string personNumber;
    std::string department;
    std::string time;  // "yyyy-MM-dd hh:mm:ss"
    std::string pointName;
    uint32_t reserved = 0;
    uint32_t eventPictureLength = 0;
    std::string eventPicture;
    uint32_t photoLength = 0;
    std::string photo;
    uint32_t score = 0;
    std::string remark;
};

}  // namespace Brisolo

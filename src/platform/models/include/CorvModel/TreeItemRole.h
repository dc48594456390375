#pragma once
// Item-data roles that the host's department and device tree models fill.

namespace CorvModel {

enum TreeItemRole {
    // Node id (qlonglong): the department id, the person id on a person row, the device or channel id.
    TreeNodeIdRole = 1057,
    // Node kind (int): in plain department trees 0 department, 1 person; in the department tree with
    // person counts, the department's level (1 = first level); in device trees 2 device, 3 channel.
    TreeNodeTypeRole = 1058,
    // Device kind (int) of a device node.
    TreeDeviceTypeRole = 1059,
    // True on person rows of a department tree (whatever the node kind says).
    TreeNodeIsPersonRole = 1060
};

}  // namespace CorvModel

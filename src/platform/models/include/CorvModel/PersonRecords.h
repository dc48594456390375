#pragma once
// The host's person and department records.

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <cstdint>
#include <vector>

namespace CorvModel {

struct PersonExtraEntry4 {
    QString a, b, c, d;
    int64_t value = 0;
};
struct PersonExtraEntry2 {
    QString a, b;
    int64_t value = 0;
};

// Of a person, what a calculation reads (ACSUserDataManager::QueryPersonBriefs).
struct PersonBrief {
    uint32_t personCode = 0;    // as _PERSON::uPersonCode
    uint32_t departmentId = 0;  // as _PERSON::uDepartmentID
    QString number;             // as _PERSON::strPersonID
    QString name;               // as _PERSON::strName
};

struct _PERSON {
    uint32_t reserved0 = 0;
    uint32_t uPersonCode = 0;  // the host's key; 0 = not stored yet
    QString strPersonID;       // person number
    QString strName;
    int32_t iSex = 0;
    QString strPhone;
    QString strEmail;
    int32_t iCertificateType = 0;
    QString strCertificateNumber;
    QString strNation;
    QString strNativePlace;
    QString reservedText0;
    QDate dtBirthDay = QDate(1985, 3, 15);
    QString strOrganization;
    int32_t iMarriage = 0;
    QString strAcademicTitle;
    uint32_t reserved1 = 0;
    int32_t iEducation = 0;
    QString strTechnologyLevel;
    int32_t iPersonType = 0;
    QDateTime dtPerformanceTime;
    QDateTime dtResigningTime;
    QDateTime dtValidStart;
    QDateTime dtValidEnd;
    QString strAddress;
    int32_t iPersonTitle = 0;
    QString strPhoto;
    uint32_t uDepartmentID = 0;
    QString strCardNumber;  // stored ("actual") form, upper case
    int32_t iCardType = 0;
    uint32_t uCardState = 0;  // bit 0: frozen
    QString strCardPassword;
    QString strPassword2;
    int32_t reserved2 = 200;
    QString strRemark;
    QString strFingerPrint1Property;
    QString strFingerPrint1Name;
    QString strFingerPrint2Property;
    QString strFingerPrint2Name;
    QString strFingerPrint3Property;
    QString strFingerPrint3Name;
    uint8_t reserved3 = 0;
    QString reservedText1;
    QString reservedText2;
    uint8_t reserved4 = 0;
    uint8_t reserved5 = 0;
    int32_t reserved6 = -1;
    QString reservedText3;
    QString reservedText4;
    uint32_t reserved7 = 0;
    QString reservedText5;
    QString reservedTexts[4];
    QDate reservedDate0 = QDate(2000, 1, 1);
    QDate reservedDate1 = QDate(2000, 1, 1);
    QString reservedText6;
    std::vector<PersonExtraEntry4> reservedList0;
    std::vector<PersonExtraEntry2> reservedList1;
};

// A department as the host returns it: the path names from level 1 to level 5 (empty beyond the
// department's own level) and its level (1 = first level).
struct _DepartmentnodeInfo {
    uint32_t uDepartmentID = 0;
    QString strLevelName[5];
    int32_t iLevel = 0;
};
using Department_NodeInfo_t = _DepartmentnodeInfo;

// The names of a door's two readers as the host keeps them (GetDoorReaderByDoorID).
struct _AcsReaderInfo {
    bool bFirstEnabled = true;
    bool bSecondEnabled = true;
    QString strFirstReaderName;
    QString strSecondReaderName;
    bool bNamesKept = true;
};

// Kinds of QueryPersonInfoFromDBEx.
enum QUERYPERSONDB_TYPE_e {
    QUERY_PERSON_ALL = 0,
    QUERY_PERSON_BY_DEPARTMENT = 3,  // direct members of the filter's department
    QUERY_PERSON_BY_KEYWORD = 5      // number or name contains the keyword; department 0 = all
};

}  // namespace CorvModel

Q_DECLARE_METATYPE(CorvModel::_DepartmentnodeInfo)

// The mileage library's classes that the bridge copies and moves by value. Their copying members are compiled here.

#include "platform/host/MileageLib/MileageDataHelper.h"

CMileageItemsData::CMileageItemsData(const CMileageItemsData&) = default;
CMileageItemsData& CMileageItemsData::operator=(const CMileageItemsData&) = default;

MorvUserListModel::MorvUserListModel(const MorvUserListModel&) = default;
MorvUserListModel& MorvUserListModel::operator=(const MorvUserListModel&) = default;

MileageDataHelper::MileageDataHelper(MileageDataHelper&&) noexcept = default;
MileageDataHelper::MileageDataHelper(const MileageDataHelper&) = default;
MileageDataHelper::~MileageDataHelper() = default;
MileageDataHelper& MileageDataHelper::operator=(MileageDataHelper&&) noexcept = default;
MileageDataHelper& MileageDataHelper::operator=(const MileageDataHelper&) = default;

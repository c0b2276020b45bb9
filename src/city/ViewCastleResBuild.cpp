/*
 * Ties the row-based building window to its own window id: showing, hiding and returning all go
 * through the shared base helpers with that id.
 */
#include "city/ViewCastleResBuild.h"

#include "city/BuildInfoRows.h"
#include "city/ShowBuildWindow.h"
#include "core/GlobalData.h"

namespace {
using M = UIMANAGE_MUTEX;
}  // namespace

void ViewCastleResBuild::ShowViewCastleRes(CSLGObject* object) {
  ShowBuildWindow<ViewCastleResBuild>(object, M::UIMANAGE_MUTEX_ViewCastleResBuild);
}
void ViewCastleResBuild::CloseCastleResBuild() {
  HideBuildWindow(M::UIMANAGE_MUTEX_ViewCastleResBuild);
}
void ViewCastleResBuild::BuildInfoCloseCallBack() {
  // Reopening with this window's own object makes its building the current one again, in case
  // another window changed it.
  ShowViewCastleRes(SelfObject());
}
void ViewCastleResBuild::CloseView() {
  HideBuildWindow(M::UIMANAGE_MUTEX_ViewCastleResBuild);
}
void ViewCastleResBuild::RequestRow() {
  GlobalData::NEWUI<BuildInfoResItem>(
      [self = engine::Ref<ViewCastleResBuild>(this)](const engine::Ref<BuildInfoResItem>& row) {
        if (self) self->AddRow(row);
      },
      true);
}

/*
 * Builds linked paths of ground points and keeps the live ones in a client-wide list. A path is
 * fetched empty from the registry, grows through addNewPathNode and stays registered until it is
 * released.
 */
#include "battle/PathNode.h"

#include "core/ClientContext.h"

namespace {
struct PathRegistry {
  std::vector<std::shared_ptr<CHandPathNode>> paths;
};
}  // namespace

std::shared_ptr<PathNode> PathNode::Clone() const {
  return std::make_shared<PathNode>(*this);
}

void PathNode::InitPathNode(float x, float z, std::shared_ptr<PathNode> parent, int id, int index) {
  positionX = x;
  positionZ = z;
  ParentNode = std::move(parent);
  pathNodeID = id;
  pathIndex = index;
}

std::shared_ptr<PathNode> PathNode::Clone(const PathNodeData& data) {
  auto node = std::make_shared<PathNode>();
  node->pathIndex = data.PathIndex;
  node->positionX = data.PositionX;
  node->positionZ = data.PositionZ;
  return node;
}

void CHandPathNode::addNewPathNode(float x, float z, int pathNodeID, int pathIndex) {
  auto node = std::make_shared<PathNode>();
  node->InitPathNode(x, z, nullptr, pathNodeID, pathIndex);
  // The first node is both head and tail. Adding A, B, C links A to B to C through ParentNode; the
  // old tail must be linked before pathTail moves on, or the chain would break.
  if (!pathHead) {
    pathHead = node;
  } else {
    pathTail->ParentNode = node;
  }
  pathTail = node;
}

std::vector<std::shared_ptr<CHandPathNode>>& CHandPathNodeManage::m_handPathNodeList() {
  return ClientState<PathRegistry>().paths;
}

std::shared_ptr<CHandPathNode> CHandPathNodeManage::GetHandPathNode(float, float, int, int) {
  auto path = std::make_shared<CHandPathNode>();
  m_handPathNodeList().push_back(path);
  return path;
}

void CHandPathNodeManage::ReleaseThehandPathNode(const std::shared_ptr<CHandPathNode>& path) {
  auto& list = m_handPathNodeList();
  // Going backwards keeps the indices still to be visited valid after an erase. Releasing B from
  // [A, null, B, C] passes C, removes B and stops, so the null stays.
  for (std::size_t i = list.size(); i-- > 0;) {
    if (!list[i]) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (list[i] == path) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

// Paths of points on the ground that a standing skill object can be steered along: the node, its
// plain record, a path that grows at its tail, and the registry of live paths.
#pragma once

#include <memory>
#include <vector>

class PathNode {
 public:
  // A new node with the same values; the next link is shared, not copied.
  std::shared_ptr<PathNode> Clone() const;
  void InitPathNode(float x, float z, std::shared_ptr<PathNode> parent, int pathNodeID, int pathIndex);
  // A node of the record's index and ground point; id 0, no next node.
  static std::shared_ptr<PathNode> Clone(const struct PathNodeData& data);

  int PathIndex() const { return pathIndex; }
  void PathIndex(int value) { pathIndex = value; }
  int PathNodeID() const { return pathNodeID; }
  void PathNodeID(int value) { pathNodeID = value; }
  float PositionX() const { return positionX; }
  void PositionX(float value) { positionX = value; }
  float PositionZ() const { return positionZ; }
  void PositionZ(float value) { positionZ = value; }

  int pathIndex = 0;
  int pathNodeID = 0;
  float positionX = 0;
  float positionZ = 0;
  std::shared_ptr<PathNode> ParentNode;  // the next node towards the tail; null at the tail
};

struct PathNodeData {
  int PathNodeID = 0;
  int PathIndex = 0;
  float PositionX = 0;
  float PositionZ = 0;
};

class CHandPathNode {
 public:
  // Appends a node without a next node: the head of an empty path, else after the old tail.
  void addNewPathNode(float x, float z, int pathNodeID, int pathIndex);

  bool m_remove = false;
  std::shared_ptr<PathNode> pathHead, pathTail;
};

class CHandPathNodeManage {
 public:
  CHandPathNodeManage() = delete;

  static std::vector<std::shared_ptr<CHandPathNode>>& m_handPathNodeList();
  // A new empty path, registered; the caller appends its first node (the arguments are not kept).
  static std::shared_ptr<CHandPathNode> GetHandPathNode(float x, float z, int pathNodeID, int pathIndex);
  // From the last entry towards the first: empty entries on the way are dropped, and the first
  // entry that is the path is removed.
  static void ReleaseThehandPathNode(const std::shared_ptr<CHandPathNode>& path);
};

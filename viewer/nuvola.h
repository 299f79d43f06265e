#pragma once
// The cloud type that passes between the loader, the view and the main window, declared
// without PCL's headers: only the sources that touch points include them.
#include <memory>

namespace pcl {
struct PointXYZRGB;
template <typename PointT> class PointCloud;
}

using NuvolaPtr = std::shared_ptr<pcl::PointCloud<pcl::PointXYZRGB>>;

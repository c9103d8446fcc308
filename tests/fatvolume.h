#pragma once

// A small FAT image of a test's own, mounted through fusefat: a FAT volume whose driver shows no
// DOS attributes.

#include "fuseimage.h"

namespace testing {

// Made with mkfs.vfat, without a volume label: fusefat would list the label's entry as a file.
class FatVolume : public FuseImage
{
public:
    FatVolume()
        : FuseImage({QStringLiteral("mkfs.vfat"),
                     {},
                     QStringLiteral("fusefat"),
                     {QStringLiteral("-o"), QStringLiteral("rw+")},
                     4 << 20,
                     "needs mkfs.vfat (Debian's dosfstools) and fusefat",
                     {}})
    {
    }
};

} // namespace testing

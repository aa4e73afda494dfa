// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "systemreason.h"

#include <QCoreApplication>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <locale.h>

namespace zv {

namespace {

// The reasons a file, a folder or a lock of the record can meet, in the C library's words,
// each translated in the game's catalogues; the C library's own translations need a package
// and a built locale that a system may lack, and would then leave a box half in English.
struct KnownReason {
    int error;
    const char *text;
};
constexpr KnownReason knownReasons[] = {
    {EPERM, QT_TRANSLATE_NOOP("zv::SystemReason", "Operation not permitted")},
    {ENOENT, QT_TRANSLATE_NOOP("zv::SystemReason", "No such file or directory")},
    {EINTR, QT_TRANSLATE_NOOP("zv::SystemReason", "Interrupted system call")},
    {EIO, QT_TRANSLATE_NOOP("zv::SystemReason", "Input/output error")},
    {ENXIO, QT_TRANSLATE_NOOP("zv::SystemReason", "No such device or address")},
    {EBADF, QT_TRANSLATE_NOOP("zv::SystemReason", "Bad file descriptor")},
    {EAGAIN, QT_TRANSLATE_NOOP("zv::SystemReason", "Resource temporarily unavailable")},
    {ENOMEM, QT_TRANSLATE_NOOP("zv::SystemReason", "Cannot allocate memory")},
    {EACCES, QT_TRANSLATE_NOOP("zv::SystemReason", "Permission denied")},
    {EBUSY, QT_TRANSLATE_NOOP("zv::SystemReason", "Device or resource busy")},
    {EEXIST, QT_TRANSLATE_NOOP("zv::SystemReason", "File exists")},
    {EXDEV, QT_TRANSLATE_NOOP("zv::SystemReason", "Invalid cross-device link")},
    {ENODEV, QT_TRANSLATE_NOOP("zv::SystemReason", "No such device")},
    {ENOTDIR, QT_TRANSLATE_NOOP("zv::SystemReason", "Not a directory")},
    {EISDIR, QT_TRANSLATE_NOOP("zv::SystemReason", "Is a directory")},
    {EINVAL, QT_TRANSLATE_NOOP("zv::SystemReason", "Invalid argument")},
    {ENFILE, QT_TRANSLATE_NOOP("zv::SystemReason", "Too many open files in system")},
    {EMFILE, QT_TRANSLATE_NOOP("zv::SystemReason", "Too many open files")},
    {ETXTBSY, QT_TRANSLATE_NOOP("zv::SystemReason", "Text file busy")},
    {EFBIG, QT_TRANSLATE_NOOP("zv::SystemReason", "File too large")},
    {ENOSPC, QT_TRANSLATE_NOOP("zv::SystemReason", "No space left on device")},
    {EROFS, QT_TRANSLATE_NOOP("zv::SystemReason", "Read-only file system")},
    {EMLINK, QT_TRANSLATE_NOOP("zv::SystemReason", "Too many links")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("zv::SystemReason", "File name too long")},
    {ENOLCK, QT_TRANSLATE_NOOP("zv::SystemReason", "No locks available")},
    {ELOOP, QT_TRANSLATE_NOOP("zv::SystemReason", "Too many levels of symbolic links")},
    {EOVERFLOW, QT_TRANSLATE_NOOP("zv::SystemReason", "Value too large for defined data type")},
    {EOPNOTSUPP, QT_TRANSLATE_NOOP("zv::SystemReason", "Operation not supported")},
    {ESTALE, QT_TRANSLATE_NOOP("zv::SystemReason", "Stale file handle")},
    {EDQUOT, QT_TRANSLATE_NOOP("zv::SystemReason", "Disk quota exceeded")},
};

} // namespace

QString systemReason(int error)
{
    for (const KnownReason &known : knownReasons) {
        if (known.error == error)
            return QCoreApplication::translate("zv::SystemReason", known.text);
    }
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const char *text = plain != locale_t(0) ? strerror_l(error, plain) : nullptr;
    return text ? QString::fromLocal8Bit(text) : QStringLiteral("Error %1").arg(error);
}

} // namespace zv

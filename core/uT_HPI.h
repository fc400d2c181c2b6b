#pragma once
#include <QChar>
#include <QString>
#include <QtGlobal>

// Hardware data of the physical disk that holds a drive or a path: its serial
// number identifies the workstation in usage and error reports. On Linux the
// answer comes from /sys/block, udev's database and /dev/disk/by-id; a field the
// machine does not report stays empty, and the serial number and firmware
// revision read "n/a" when no source has them.

struct THPI {
    QString Caption;
    QString Model;
    QString InterfaceType;
    QString MediaType;
    QString PNPDeviceID;
    QString DeviceID;
    QString Size;
    QString Partitions;
    QString BytesPerSector;
    QString SectorsPerTrack;
    QString TotalCylinders;
    QString TotalHeads;
    QString TotalSectors;
    QString TotalTracks;
    QString TracksPerCylinder;
    QString FirmwareRevision;
    QString SerialNumber;

    bool Vazio() const { return DeviceID.isEmpty(); }
};

// Where the system tables are read; tests point them at a fake tree.
struct TRaizesHPI {
    QString Sys = QStringLiteral("/sys");
    QString Dev = QStringLiteral("/dev");
    QString Udev = QStringLiteral("/run/udev/data");
};

// Every drive letter stands for the installation's base folder (PastaSistema), the
// one volume the program keeps its files on; anything but a letter gives an empty answer.
THPI GetHPI(QChar pDrive);
// The disk that holds the file system of a path (its nearest existing folder);
// empty when that file system sits on no block device (tmpfs, overlay, network).
THPI GetHPIDoCaminho(const QString &pCaminho, const TRaizesHPI &pRaizes = TRaizesHPI());
// The disk that holds the block device major:minor (a partition, a whole disk or a
// mapped device over a disk).
THPI GetHPIDoDispositivo(quint32 pMajor, quint32 pMinor, const TRaizesHPI &pRaizes = TRaizesHPI());

// The property of a whole disk (a /sys/block name such as "sda"), with the "n/a" fallbacks.
QString GetFirmwareRevision(const QString &pDisco, const TRaizesHPI &pRaizes = TRaizesHPI());
QString GetSerialNumber(const QString &pDisco, const TRaizesHPI &pRaizes = TRaizesHPI());

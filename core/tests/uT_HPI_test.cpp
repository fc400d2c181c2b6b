/*
 * Builds a small imitation of /sys, /dev and the udev database in a temporary folder and checks
 * that a device number leads to the right physical disk and its details. TRaizesHPI carries the
 * three root folders, so the functions read this tree instead of the machine's. Device folders lie
 * under sys/devices, and symbolic links by number or name point at them, as in the kernel's
 * layout. The tests that pass no roots run against the real machine and so check only what holds
 * anywhere.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "uT_HPI.h"

namespace {

// A small copy of the kernel's tables: a SATA disk with two partitions, a second
// SATA disk that reports no serial anywhere, an NVMe disk with two partitions and an
// LVM volume over the first disk's second partition.
class DiscoFalso : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        FRaizes.Sys = FPasta.filePath(QStringLiteral("sys"));
        FRaizes.Dev = FPasta.filePath(QStringLiteral("dev"));
        FRaizes.Udev = FPasta.filePath(QStringLiteral("udev"));

        const QString lSda = QStringLiteral("devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda");
        Disco(lSda, "8:0", "1000215216", {{"device/model", "Samsung SSD 860"}, {"device/vendor", "ATA"},
                                          {"device/rev", "RVT04B6Q"}});
        Particao(lSda + "/sda1", "8:1");
        Particao(lSda + "/sda2", "8:2");
        // The udev record is named after the device number. The sda folder has no serial file, so
        // this record is the only source of the serial until a test removes it.
        Arquivo("udev/b8:0", "S:disk/by-id/ata-Samsung_SSD_860_S3Z9NB0K\nE:ID_SERIAL_SHORT=S3Z9NB0K\n");

        const QString lSdb = QStringLiteral("devices/pci0000:00/0000:00:17.0/ata2/host1/target1:0:0/1:0:0:0/block/sdb");
        // No serial, no firmware and no udev record: the case for "n/a". The removable flag set to
        // 1 also makes it the removable medium of the geometry test.
        Disco(lSdb, "8:16", "2048", {{"device/model", "Disco Velho"}, {"removable", "1"}});
        Particao(lSdb + "/sdb1", "8:17");

        const QString lNvme = QStringLiteral("devices/pci0000:00/0000:00:1d.0/nvme/nvme0/nvme0n1");
        // An NVMe disk keeps serial and firmware in its own sysfs files, and the firmware file is
        // firmware_rev where the SATA disk has rev.
        Disco(lNvme, "259:0", "500118192", {{"device/model", "WDC PC SN730"}, {"device/serial", "21043Q800123"},
                                            {"device/firmware_rev", "11170101"}});
        Particao(lNvme + "/nvme0n1p1", "259:1");
        Particao(lNvme + "/nvme0n1p2", "259:2");

        const QString lDm = QStringLiteral("devices/virtual/block/dm-0");
        Disco(lDm, "253:0", "4096", {});
        // The entry under slaves names the member partition, and the class/block link below leads
        // from that name to its folder inside the first disk.
        QDir().mkpath(FRaizes.Sys + "/" + lDm + "/slaves/sda2");
        Ligar("sys/class/block/sda2", "sys/" + lSda + "/sda2");

        // Maps each major:minor to its device folder. Numbers not linked here, such as 9:9, stand
        // for devices without a disk. The first pair is spelled out so that the element type can
        // be deduced for the rest.
        for (const auto &[lNome, lAlvo] : {std::pair{"8:0", lSda}, {"8:1", lSda + "/sda1"}, {"8:2", lSda + "/sda2"},
                                           {"8:16", lSdb}, {"8:17", lSdb + "/sdb1"}, {"259:0", lNvme},
                                           {"259:2", lNvme + "/nvme0n1p2"}, {"253:0", lDm}})
            Ligar(QStringLiteral("sys/dev/block/") + lNome, "sys/" + lAlvo);
        Ligar("sys/block/sda", "sys/" + lSda);
        Ligar("sys/block/sdb", "sys/" + lSdb);
        Ligar("sys/block/nvme0n1", "sys/" + lNvme);
    }

    void Arquivo(const QString &pRelativo, const QByteArray &pConteudo)
    {
        const QString lCaminho = FPasta.filePath(pRelativo);
        QDir().mkpath(QFileInfo(lCaminho).path());
        QFile lArquivo(lCaminho);
        ASSERT_TRUE(lArquivo.open(QIODevice::WriteOnly));
        lArquivo.write(pConteudo);
    }
    // Takes the link first and the target second, the reverse of QFile::link. The target need not
    // exist: dev/sda is linked to but not created.
    void Ligar(const QString &pRelativo, const QString &pAlvo)
    {
        QDir().mkpath(QFileInfo(FPasta.filePath(pRelativo)).path());
        ASSERT_TRUE(QFile::link(FPasta.filePath(pAlvo), FPasta.filePath(pRelativo))) << qPrintable(pRelativo);
    }
    // Sizes are written in 512-byte sectors, and each value ends in a newline as sysfs files do,
    // so a reader must trim it.
    void Disco(const QString &pPasta, const QByteArray &pDev, const QByteArray &pSetores,
               std::initializer_list<std::pair<const char *, const char *>> pArquivos)
    {
        Arquivo("sys/" + pPasta + "/dev", pDev + "\n");
        Arquivo("sys/" + pPasta + "/size", pSetores + "\n");
        Arquivo("sys/" + pPasta + "/queue/logical_block_size", "512\n");
        for (const auto &[lNome, lConteudo] : pArquivos)
            Arquivo("sys/" + pPasta + "/" + lNome, QByteArray(lConteudo) + "\n");
    }
    // In sysfs the partition file exists for partitions and not for whole disks. Its number is 1
    // here for each of them.
    void Particao(const QString &pPasta, const QByteArray &pDev)
    {
        Arquivo("sys/" + pPasta + "/dev", pDev + "\n");
        Arquivo("sys/" + pPasta + "/partition", "1\n");
    }

    QTemporaryDir FPasta;
    TRaizesHPI FRaizes;
};

struct TCasoDisco {
    const char *nome;
    quint32 major, minor;
    const char *deviceID, *model, *serial, *firmware, *interfaceType, *partitions;
};

// SATA disks report "IDE" and the NVMe disk "SCSI". The volume 253:0 goes through its member sda2
// to /dev/sda and gives the same answer as 8:0. A disk with a detail missing shows "n/a", while a
// device with no disk behind it leaves the fields empty. Major 0 is what Linux gives to mounts
// with no block device.
const TCasoDisco kCasosDisco[] = {
    {"particao_do_primeiro_disco", 8, 1, "/dev/sda", "Samsung SSD 860", "S3Z9NB0K", "RVT04B6Q", "IDE", "2"},
    {"disco_inteiro", 8, 0, "/dev/sda", "Samsung SSD 860", "S3Z9NB0K", "RVT04B6Q", "IDE", "2"},
    {"particao_do_segundo_disco", 259, 2, "/dev/nvme0n1", "WDC PC SN730", "21043Q800123", "11170101", "SCSI", "2"},
    {"volume_lvm_leva_ao_membro", 253, 0, "/dev/sda", "Samsung SSD 860", "S3Z9NB0K", "RVT04B6Q", "IDE", "2"},
    {"sem_serial_nem_firmware", 8, 17, "/dev/sdb", "Disco Velho", "n/a", "n/a", "IDE", "1"},
    {"dispositivo_sem_disco", 9, 9, "", "", "", "", "", ""},
    {"dispositivo_anonimo", 0, 30, "", "", "", "", "", ""},
};

class DadosDoDisco : public DiscoFalso, public testing::WithParamInterface<TCasoDisco> {};

TEST_P(DadosDoDisco, DoDispositivo)
{
    const TCasoDisco &c = GetParam();
    const THPI lHPI = GetHPIDoDispositivo(c.major, c.minor, FRaizes);
    EXPECT_EQ(lHPI.DeviceID, QString::fromUtf8(c.deviceID));
    EXPECT_EQ(lHPI.Model, QString::fromUtf8(c.model));
    EXPECT_EQ(lHPI.Caption, QString::fromUtf8(c.model));
    EXPECT_EQ(lHPI.SerialNumber, QString::fromUtf8(c.serial));
    EXPECT_EQ(lHPI.FirmwareRevision, QString::fromUtf8(c.firmware));
    EXPECT_EQ(lHPI.InterfaceType, QString::fromUtf8(c.interfaceType));
    EXPECT_EQ(lHPI.Partitions, QString::fromUtf8(c.partitions));
}

INSTANTIATE_TEST_SUITE_P(Discos, DadosDoDisco, testing::ValuesIn(kCasosDisco),
                         [](const auto &info) { return std::string(info.param.nome); });

// Windows reports whole cylinders of 255 heads by 63 sectors, so Size is below the capacity.
TEST_F(DiscoFalso, GeometriaComoOWindowsInforma)
{
    // One cylinder is 255 * 63 = 16065 sectors. The disk's 1000215216 sectors hold 62260 whole
    // cylinders, or 1000206900 sectors, and the 8316 left over are dropped. Times 512 bytes this
    // gives the Size of 512105932800.
    const THPI lHPI = GetHPIDoDispositivo(8, 1, FRaizes);
    EXPECT_EQ(lHPI.BytesPerSector, QStringLiteral("512"));
    EXPECT_EQ(lHPI.TotalHeads, QStringLiteral("255"));
    EXPECT_EQ(lHPI.TracksPerCylinder, QStringLiteral("255"));
    EXPECT_EQ(lHPI.SectorsPerTrack, QStringLiteral("63"));
    EXPECT_EQ(lHPI.TotalCylinders, QStringLiteral("62260"));
    EXPECT_EQ(lHPI.TotalTracks, QStringLiteral("15876300"));
    EXPECT_EQ(lHPI.TotalSectors, QStringLiteral("1000206900"));
    EXPECT_EQ(lHPI.Size, QStringLiteral("512105932800"));
    EXPECT_EQ(lHPI.MediaType, QStringLiteral("Fixed hard disk media"));
    EXPECT_EQ(GetHPIDoDispositivo(8, 17, FRaizes).MediaType, QStringLiteral("Removable Media"));
}

TEST_F(DiscoFalso, SerialDoByIdQuandoOsOutrosFaltam)
{
    // Takes away the only serial, so the next check proves that by-id is the last source left.
    QFile::remove(FRaizes.Udev + "/b8:0");
    EXPECT_EQ(GetSerialNumber(QStringLiteral("sda"), FRaizes), QStringLiteral("n/a"));
    QDir().mkpath(FRaizes.Dev + "/disk/by-id");
    // The first two links are decoys: a wwn name holds no serial, and the -part1 link points at a
    // partition. Only the third gives the text after its last underscore.
    Ligar("dev/disk/by-id/wwn-0x5002538e40a1b2c3", "dev/sda");
    Ligar("dev/disk/by-id/ata-Samsung_SSD_860_S3Z9NB0K-part1", "dev/sda1");
    Ligar("dev/disk/by-id/ata-Samsung_SSD_860_S3Z9NB0K", "dev/sda");
    EXPECT_EQ(GetSerialNumber(QStringLiteral("sda"), FRaizes), QStringLiteral("S3Z9NB0K"));
    EXPECT_EQ(GetFirmwareRevision(QStringLiteral("sdb"), FRaizes), QStringLiteral("n/a"));
    // A name with a path step in it is not a disk name and yields "n/a", though by now sda itself
    // has a serial.
    EXPECT_EQ(GetSerialNumber(QStringLiteral("../sda"), FRaizes), QStringLiteral("n/a"));
}

TEST(HPI, LetraInvalidaDaVazio)
{
    // A digit and a null character are not drive letters; both must give an empty result without
    // an exception.
    EXPECT_TRUE(GetHPI(QLatin1Char('1')).Vazio());
    EXPECT_TRUE(GetHPI(QChar()).Vazio());
}

// Whatever this machine has, reading it must not fail, and a disk found names its device.
TEST(HPI, MaquinaRealNaoFalha)
{
    const THPI lHPI = GetHPIDoCaminho(QDir::tempPath());
    // The temporary folder may lie on a file system with no disk behind it, so an empty result is
    // allowed. When a disk is found, a missing serial reads "n/a", which keeps the second check
    // true.
    if (!lHPI.Vazio()) {
        EXPECT_TRUE(lHPI.DeviceID.startsWith(QStringLiteral("/dev/")));
        EXPECT_FALSE(lHPI.SerialNumber.isEmpty());
    }
}

}  // namespace

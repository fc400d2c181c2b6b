/*
 * Finds the physical disk behind a path or device number and describes it from the system's text
 * files. A path is turned into the device number of its file system, that number into a sysfs
 * folder, and PastaDoDisco climbs from there to the whole disk, which LerDisco reads. The queries
 * by disk name skip the climb and go straight to the folder under /block. Reading errors are not
 * reported: a missing file reads as empty text, and the caller then tries another source, uses a
 * fallback or leaves the field empty.
 */
#include "uT_HPI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "uT_Constante.h"

namespace {

const QString kNaoDisponivel = QStringLiteral("n/a");

// An unreadable file and an empty one both give an empty string, which callers take as "not
// reported". Trimming removes the newline that sysfs puts after a value.
QString LerTexto(const QString &pArquivo)
{
    QFile lArquivo(pArquivo);
    if (!lArquivo.open(QIODevice::ReadOnly))
        return {};
    // Sysfs files are small; a cap guards against a fake tree holding something big.
    return QString::fromUtf8(lArquivo.read(4096)).trimmed();
}

bool EhParticao(const QString &pPasta)
{
    return QFileInfo::exists(pPasta + QStringLiteral("/partition"));
}

// The sysfs folder of the whole physical disk under a block device folder:
// partitions lead to their disk, mapped devices (LVM, crypt, RAID) to their first member.
QString PastaDoDisco(QString pPasta, const TRaizesHPI &pRaizes)
{
    // For dm-0 over sda3, the first pass moves to the folder of sda3, and the second steps up to
    // sda, finds no members and returns it. The limit of 8 passes ends the walk on a chain that
    // loops, giving an empty result.
    for (int lNivel = 0; lNivel < 8 && !pPasta.isEmpty(); ++lNivel) {
        if (EhParticao(pPasta))
            pPasta = QFileInfo(pPasta).path();
        const QStringList lMembros =
            QDir(pPasta + QStringLiteral("/slaves")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        if (lMembros.isEmpty())
            return pPasta;
        // A member may itself be a partition. /class/block lists partitions too, while /block
        // holds whole devices only, so it serves just as the second choice.
        pPasta = QFileInfo(pRaizes.Sys + QStringLiteral("/class/block/") + lMembros.first()).canonicalFilePath();
        if (pPasta.isEmpty())
            pPasta = QFileInfo(pRaizes.Sys + QStringLiteral("/block/") + lMembros.first()).canonicalFilePath();
    }
    return {};
}

QString PastaDoNome(const QString &pDisco, const TRaizesHPI &pRaizes)
{
    // An empty name would resolve to the /block folder itself, and a slash would lead below a
    // single entry, so both are refused. An unknown disk also gives an empty path.
    if (pDisco.isEmpty() || pDisco.contains(QLatin1Char('/')))
        return {};
    return QFileInfo(pRaizes.Sys + QStringLiteral("/block/") + pDisco).canonicalFilePath();
}

// SCSI unit serial number page: four header bytes, then the serial in ASCII.
QString SerialDaPaginaVPD(const QString &pArquivo)
{
    QFile lArquivo(pArquivo);
    if (!lArquivo.open(QIODevice::ReadOnly))
        return {};
    const QByteArray lPagina = lArquivo.read(512);
    // Byte 1 holds the page code and must be 0x80; a page of four bytes or fewer has a header but
    // no serial.
    if (lPagina.size() <= 4 || quint8(lPagina[1]) != 0x80)
        return {};
    // The length in byte 3 is limited to what was really read: a page that declares 20 but has 12
    // bytes after the header yields 12.
    const int lTamanho = qMin<int>(quint8(lPagina[3]), lPagina.size() - 4);
    return QString::fromLatin1(lPagina.mid(4, lTamanho)).trimmed();
}

QString ValorUdev(const QString &pPastaDisco, const char *pChave, const TRaizesHPI &pRaizes)
{
    // The dev file holds "major:minor", so a disk numbered 8:0 has its udev record in a file named
    // "b8:0".
    const QString lDispositivo = LerTexto(pPastaDisco + QStringLiteral("/dev"));
    if (lDispositivo.isEmpty())
        return {};
    QFile lArquivo(pRaizes.Udev + QStringLiteral("/b") + lDispositivo);
    if (!lArquivo.open(QIODevice::ReadOnly))
        return {};
    // The '=' is part of the prefix, so that asking for ID_SERIAL would not match a line for
    // ID_SERIAL_SHORT.
    const QByteArray lPrefixo = QByteArray("E:") + pChave + '=';
    while (!lArquivo.atEnd()) {
        const QByteArray lLinha = lArquivo.readLine(1024).trimmed();
        if (lLinha.startsWith(lPrefixo))
            return QString::fromUtf8(lLinha.mid(lPrefixo.size())).trimmed();
    }
    return {};
}

// by-id names end in "_<serial>" for ATA, NVMe, SCSI and USB disks alike.
QString SerialDoById(const QString &pPastaDisco, const TRaizesHPI &pRaizes)
{
    const QString lNome = QFileInfo(pPastaDisco).fileName();
    const QDir lById(pRaizes.Dev + QStringLiteral("/disk/by-id"));
    // QDir::System is needed because these links point to device nodes, which AllEntries alone
    // leaves out. Sorting by name makes the choice repeatable when several links lead to the same
    // disk.
    const QStringList lEntradas = lById.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &lEntrada : lEntradas) {
        // A wwn- name carries a world wide name instead of the serial, and a -part name belongs to
        // a partition.
        if (lEntrada.startsWith(QLatin1String("wwn-")) || lEntrada.contains(QLatin1String("-part")))
            continue;
        if (QFileInfo(QFileInfo(lById.filePath(lEntrada)).symLinkTarget()).fileName() != lNome)
            continue;
        const qsizetype lSeparador = lEntrada.lastIndexOf(QLatin1Char('_'));
        // Text is required on both sides of the last underscore: "ata-DISK_AB12" gives "AB12",
        // while "ata-DISK_" is passed over.
        if (lSeparador > 0 && lSeparador + 1 < lEntrada.size())
            return lEntrada.mid(lSeparador + 1);
    }
    return {};
}

QString SerialDaPasta(const QString &pPasta, const TRaizesHPI &pRaizes)
{
    // The sources are tried in turn, each one only when those before it gave nothing; the text
    // "n/a" is returned when all four are empty.
    QString lSerial = LerTexto(pPasta + QStringLiteral("/device/serial"));
    if (lSerial.isEmpty())
        lSerial = SerialDaPaginaVPD(pPasta + QStringLiteral("/device/vpd_pg80"));
    if (lSerial.isEmpty())
        lSerial = ValorUdev(pPasta, "ID_SERIAL_SHORT", pRaizes);
    if (lSerial.isEmpty())
        lSerial = SerialDoById(pPasta, pRaizes);
    return lSerial.isEmpty() ? kNaoDisponivel : lSerial;
}

QString FirmwareDaPasta(const QString &pPasta)
{
    // NVMe disks publish firmware_rev, while SCSI-layer disks publish rev.
    QString lRevisao = LerTexto(pPasta + QStringLiteral("/device/firmware_rev"));
    if (lRevisao.isEmpty())
        lRevisao = LerTexto(pPasta + QStringLiteral("/device/rev"));
    return lRevisao.isEmpty() ? kNaoDisponivel : lRevisao;
}

// Reads the bus from the components of the device path, so it needs the resolved folder and not
// the short /sys/block link. USB is tested first and wins if the path also has an ata component.
QString TipoDeInterface(const QString &pPasta)
{
    const QString lNome = QFileInfo(pPasta).fileName();
    if (pPasta.contains(QLatin1String("/usb")))
        return QStringLiteral("USB");
    if (pPasta.contains(QLatin1String("/ata")) && !lNome.startsWith(QLatin1String("nvme")))
        return QStringLiteral("IDE");
    return QStringLiteral("SCSI");  // NVMe and virtual disks report so on Windows too
}

THPI LerDisco(const QString &pPasta, const TRaizesHPI &pRaizes)
{
    THPI lHPI;
    // The result is returned with DeviceID still empty, which is what makes Vazio() true.
    if (pPasta.isEmpty() || !QFileInfo(pPasta).isDir())
        return lHPI;
    const QString lNome = QFileInfo(pPasta).fileName();

    QString lModelo = LerTexto(pPasta + QStringLiteral("/device/model"));
    const QString lFabricante = LerTexto(pPasta + QStringLiteral("/device/vendor"));
    // SATA disks behind the SCSI layer name "ATA" as their vendor.
    if (!lFabricante.isEmpty() && lFabricante != QLatin1String("ATA") && !lModelo.startsWith(lFabricante))
        lModelo = lFabricante + QLatin1Char(' ') + lModelo;
    lHPI.Model = lModelo.trimmed();
    lHPI.Caption = lHPI.Model;
    lHPI.InterfaceType = TipoDeInterface(pPasta);
    lHPI.MediaType = LerTexto(pPasta + QStringLiteral("/removable")) == QLatin1String("1")
                         ? QStringLiteral("Removable Media")
                         : QStringLiteral("Fixed hard disk media");
    const QString lRaizDispositivos = QStringLiteral("/devices/");
    // "/sys/devices/pci0000:00/x" gives "pci0000:00/x". Searching for the marker, rather than
    // cutting a fixed length, also works when the sysfs root lies elsewhere.
    const qsizetype lInicio = pPasta.indexOf(lRaizDispositivos);
    lHPI.PNPDeviceID = lInicio >= 0 ? pPasta.mid(lInicio + lRaizDispositivos.size()) : QString();
    lHPI.DeviceID = QStringLiteral("/dev/") + lNome;

    int lParticoes = 0;
    const QStringList lFilhos = QDir(pPasta).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Only subfolders with a partition file count; others, such as queue, are skipped.
    for (const QString &lFilho : lFilhos)
        lParticoes += EhParticao(pPasta + QLatin1Char('/') + lFilho) ? 1 : 0;
    lHPI.Partitions = QString::number(lParticoes);

    bool lOk = false;
    qint64 lBytesSetor = LerTexto(pPasta + QStringLiteral("/queue/logical_block_size")).toLongLong(&lOk);
    if (!lOk || lBytesSetor <= 0)
        lBytesSetor = 512;
    // The kernel counts size in 512-byte units whatever the sector size.
    const qint64 lBytes = LerTexto(pPasta + QStringLiteral("/size")).toLongLong(&lOk) * 512;
    // lOk now tells whether the size was read, since the second conversion overwrote it. When it
    // failed, the size and geometry fields stay empty.
    if (lOk) {
        // The geometry Windows reports for any modern disk: 255 heads, 63 sectors a track,
        // whole cylinders only, so Size is a little below the disk's capacity.
        constexpr qint64 kCabecas = 255;
        constexpr qint64 kSetoresTrilha = 63;
        // Integer division drops the partial cylinder. A disk of 500107862016 bytes with 512-byte
        // sectors has 60801 cylinders, so Size becomes 500105249280.
        const qint64 lCilindros = lBytes / (kCabecas * kSetoresTrilha * lBytesSetor);
        const qint64 lTrilhas = lCilindros * kCabecas;
        const qint64 lSetores = lTrilhas * kSetoresTrilha;
        lHPI.Size = QString::number(lSetores * lBytesSetor);
        lHPI.BytesPerSector = QString::number(lBytesSetor);
        lHPI.SectorsPerTrack = QString::number(kSetoresTrilha);
        lHPI.TotalCylinders = QString::number(lCilindros);
        lHPI.TotalHeads = QString::number(kCabecas);
        lHPI.TotalSectors = QString::number(lSetores);
        lHPI.TotalTracks = QString::number(lTrilhas);
        lHPI.TracksPerCylinder = QString::number(kCabecas);
    }
    lHPI.FirmwareRevision = FirmwareDaPasta(pPasta);
    lHPI.SerialNumber = SerialDaPasta(pPasta, pRaizes);
    return lHPI;
}

}  // namespace

THPI GetHPIDoDispositivo(quint32 pMajor, quint32 pMinor, const TRaizesHPI &pRaizes)
{
    // Major 0 is the kernel's anonymous devices: no disk behind them.
    if (pMajor == 0)
        return {};
    // Device 8:3 is looked up as /sys/dev/block/8:3, a link to its sysfs folder; an unknown number
    // resolves to an empty path.
    const QString lLink = pRaizes.Sys + QStringLiteral("/dev/block/%1:%2").arg(pMajor).arg(pMinor);
    const QString lPasta = QFileInfo(lLink).canonicalFilePath();
    if (lPasta.isEmpty())
        return {};
    return LerDisco(PastaDoDisco(lPasta, pRaizes), pRaizes);
}

THPI GetHPIDoCaminho(const QString &pCaminho, const TRaizesHPI &pRaizes)
{
    QString lCaminho = QDir::cleanPath(QFileInfo(pCaminho).absoluteFilePath());
    // The path may not have been created yet, so the nearest existing ancestor stands for it; the
    // test for "/" ends the climb.
    while (!QFileInfo::exists(lCaminho) && lCaminho != QLatin1String("/"))
        lCaminho = QFileInfo(lCaminho).path();
    struct stat lEstado {};
    // stat looks at the real file system even when pRaizes points to another tree; pRaizes only
    // changes where the device number is looked up.
    if (::stat(QFile::encodeName(lCaminho).constData(), &lEstado) != 0)
        return {};
    return GetHPIDoDispositivo(major(lEstado.st_dev), minor(lEstado.st_dev), pRaizes);
}

THPI GetHPI(QChar pDrive)
{
    if (!((pDrive >= QLatin1Char('A') && pDrive <= QLatin1Char('Z')) ||
          (pDrive >= QLatin1Char('a') && pDrive <= QLatin1Char('z'))))
        return {};
    // Before INICIALIZAR has run PastaSistema is empty, so the folder is worked out directly. The
    // letter itself plays no further part.
    const QString lBase = PastaSistema.isEmpty() ? TConstanteInitialization::PastaBase() : PastaSistema;
    return GetHPIDoCaminho(lBase);
}

QString GetFirmwareRevision(const QString &pDisco, const TRaizesHPI &pRaizes)
{
    const QString lPasta = PastaDoNome(pDisco, pRaizes);
    return lPasta.isEmpty() ? kNaoDisponivel : FirmwareDaPasta(lPasta);
}

QString GetSerialNumber(const QString &pDisco, const TRaizesHPI &pRaizes)
{
    const QString lPasta = PastaDoNome(pDisco, pRaizes);
    return lPasta.isEmpty() ? kNaoDisponivel : SerialDaPasta(lPasta, pRaizes);
}

#pragma once
#include <QChar>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "TEnumTraits.h"
#include "TStringList.h"

class QIODevice;
class QObject;

ZELNAR_ENUM(TFrameworkAtivo, fwNenhum, fwVCL, fwFMX);
ZELNAR_ENUM(TNfeLayoutVersao, TNfeLy_Versao200, TNfeLy_Versao300, TNfeLy_Versao310, TNfeLy_Versao400);
ZELNAR_ENUM(TSerialParity, TSrPrt_None, TSrPrt_Odd, TSrPrt_Even, TSrPrt_Mark, TSrPrt_Space);
ZELNAR_ENUM(TSerialStopBits, TSrStpBt_One, TSrStpBt_One5, TSrStpBt_Two);
ZELNAR_ENUM(TSerialHandShake, TSrHdSk_None, TSrHdSk_XON_XOFF, TSrHdSk_RTS_CTS, TSrHdSk_DTR_DSR);
ZELNAR_ENUM(TWindowState, wsNormal, wsMinimized, wsMaximized);

// Roots of the key store that stands in for the registry.
enum TRegistroRaiz : quint32 {
    HKEY_CLASSES_ROOT = 0x80000000,
    HKEY_CURRENT_USER = 0x80000001,
    HKEY_LOCAL_MACHINE = 0x80000002,
    HKEY_USERS = 0x80000003,
    HKEY_CURRENT_CONFIG = 0x80000005,
};

struct TSerialConfig {
    QString Port;
    qint32 BaudRate = 0;
    qint32 DataBits = 0;
    TSerialParity Parity = TSrPrt_None;
    TSerialStopBits StopBits = TSrStpBt_One;
    TSerialHandShake HandShake = TSrHdSk_None;
    bool HardFlow = false;
    bool SoftFlow = false;
};

// A started process, as ProcessStart leaves it for ProcessStop.
struct TProcessInformation {
    qint64 dwProcessId = 0;
};

// The program's contact with the operating system: folders and files,
// processes, the key store that stands in for the registry, machine and user
// identity, serial-port defaults, the running module and the regional settings.
// Windows-only services (firewall, Internet settings) are no-ops here.
class TPZ_Sistema {
public:
    TPZ_Sistema() = delete;

    // Internet settings of the fiscal web services: nothing to set here (and
    // TLS is never lowered for an older layout).
    static void ConfiguracaoDeCertificadoNotaFiscal(TNfeLayoutVersao pVersao);

    // Tree copy that skips files whose MD5 already matches the target's.
    static void CopiarArquivos(const QString &psDir, const QString &psDirDestino);
    // Starts pFileName with pParameters split into arguments (no shell);
    // answers whether the process started.
    static bool ExecuteCMD(quintptr pWnd, const QString &pOperation, const QString &pFileName,
                           const QString &pParameters, const QString &pDirectory, qint32 pShowCmd,
                           bool pBreakAway, bool pForceNoWindow);
    // Relaunches the build in the "64" folder beside the executable.
    static bool ExecuteExe64();
    static bool ExecuteExe64(const QString &pExecutavel, const std::function<void()> &pTerminar);
    static QString ExtrairStrXML(QIODevice &pXMLStream, const QString &pTag);
    static QString ExtrairStrXML(const QString &pXML, const QString &pTag);
    static QString GeNomeComputador();
    static QString GetUsuarioWindows();
    static qint64 GetFileSize(const QString &pFileName);
    static QString GetIP();
    static QString GetMeusDomentosDir();
    static QString getNomeSistema();
    // The process's own temporary folder, with a trailing separator: made owner-only inside
    // the system's on first use and removed at exit, so no file of the program sits in the
    // shared folder under a name another process or user could take or plant.
    static QString GetTempDir();
    // A new folder inside it, also with a trailing separator, for work that writes files of
    // fixed names: two such pieces of work at once never meet. The caller may remove it.
    static QString NovaPastaTemporaria();
    static QString GetUID(bool pChaves);
    // No Windows folder here: empty, and the character 0 for its drive.
    static QString GetWindowsDir();
    static QChar GetWindowsDrive();
    static bool IsWindowsVersionOlderThan10();

    static void RegistroChaveSet(TRegistroRaiz pRaiz, const QString &pChave, const QString &pValor,
                                 const QString &pEndereco);
    static void RegistroChaveDel(TRegistroRaiz pRaiz, const QString &pChave, const QString &pValor);
    static bool RegistroValorExiste(TRegistroRaiz pRaiz, const QString &pChave, const QString &pValor);
    // The stored string, "" when absent.
    static QString RegistroValorLer(TRegistroRaiz pRaiz, const QString &pChave, const QString &pValor);
    // The key store's file, under the user's configuration folder.
    static QString ArquivoRegistro();

    // The screen layer registers how to find the active form.
    using TLocalizarFormAtivo = std::function<TFrameworkAtivo(QObject *&Form)>;
    static void SetLocalizarFormAtivo(const TLocalizarFormAtivo &pLocalizar);
    static TFrameworkAtivo ObterFrameworkAtivo(QObject *&Form);

    static bool SetFormatSettingPtBR();

    // No Windows Firewall here: nothing to open, nothing blocked.
    static bool AbrirPortaFirewall(qint32 pPorta, const QString &pNome, const QString &pDescricao,
                                   const QString &pGrupo);
    static bool VerificarPortaFirewall(qint32 pPorta);
    static bool VerificarPortaFirewallNome(const QString &pNome);

    // Deletes the tree; a failure raises EInOutError with the system's text.
    static void ApagarDiretorio(const QString &pPasta);
    static void ApplicativoInicializarAutomaticamente(const QString &pExeFileName);
    static bool ProcessStart(TProcessInformation &pProcessInformation, TWindowState pWindowState,
                             const QString &pLinhaComando);
    static bool ProcessStop(TProcessInformation &pProcessInformation);
    // Hands the address to the desktop as it is (file paths too).
    static void LinkTo(const QString &pAddress);

    static QString GetNroSerieFisicoHD(const QString &pDrive);
    static QString GetNroSerieLogicoHD(const QString &pDrive);
    static QString GetNroSerieHD();
    static std::unique_ptr<TSerialConfig> GetSerialConfig(const QString &pPorta);

    // Module of the running program, from the internal name of its version
    // record; 255 when no module carries that number.
    static int getSistema();
    static int getSistema(const QString &pNomeInterno);

    static QString getStrFromFile(const QString &pFilePath);
    static std::unique_ptr<TStringList> ListarArquivos(const QString &pDir, bool pPathCompleto,
                                                       const QString &psExtencao, qint32 pFirstFile);
    static void ListarArquivos(const QString &psDir, TStringList &pslStrings, bool pbSubDiretorio,
                               const QString &psExtencao, bool pbExibeDir);
    static std::unique_ptr<TStringList> ListarDiretorios(const QString &pDir, bool pPathCompleto);
};

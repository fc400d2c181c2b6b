#pragma once
#include <QByteArray>
#include <QJsonArray>
#include <QString>

#include "DateUtils.h"
#include "TEnumTraits.h"
#include "TPZ_Cores.h"
#include "Variant.h"
#include "uT_TipoComumRecord.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <functional>
#include <span>

class IDataSetAcesso;
class QObject;
class QWindow;

ZELNAR_ENUM(TAspectRatio, TAspRt_16_9, TAspRt_4_3);

// 0xAARRGGBB: alpha in the top byte, blue in the low one.
using TAlphaColor = quint32;

// Time zone configured for a time clock.
ZELNAR_ENUM(TFusoHorarioPonto, TFsHrPt_Automatico, TFsHrPt_FernandoNoronha, TFsHrPt_Brasilia, TFsHrPt_Amazonas,
            TFsHrPt_Acre);
ZELNAR_ENUM(THorarioVeraoPonto, THrVerao_Nao, THrVerao_Sim);

// General routines; here, those of the electronic time clock: zone offsets
// (whole hours, negative west of Greenwich), the integrity code and CRC-16 of
// punch records, and the punch transfer file.
class TPZ_Geral {
public:
    TPZ_Geral() = delete;

    static int GetFusoHorarioPC();
    static int GetFusoHorarioRegistro(TFusoHorarioPonto pFusoHorarioPonto, THorarioVeraoPonto pHorarioVerao);
    static TDateTime GetDataHoraConvertida(TDateTime pDataHora, int pFusoOrigem, int pFusoDestino);
    static QString GetFusoHorarioAtualFormatado();
    static QString GetFusoHorarioDBFormatado(int pFusoHorarioDB);

    // From a bias in minutes, positive west of UTC (the system's own sign).
    static int FusoHorarioDoBias(int pBiasMinutos);
    static QString FusoHorarioFormatadoDoBias(int pBiasMinutos);

    // SHA-256 of the fields joined as given, in lower-case hexadecimal.
    static QString GetCodigoHash(const QString &pNSR, const Variant &pCPFFunc, const QString &pDataMarcacao,
                                 const QString &pHoraMarcacao, int pFusoMarcacao, const QString &pDataRegisto,
                                 const QString &pHoraRegistro, int pFusoRegistro, const QString &pIdentColetor);
    // CRC-16/KERMIT, four upper-case hexadecimal digits.
    static QString GetCRC16Registro(const QByteArray &pRegistro);

    // Writes the batch as Base64 of its Windows-1252 JSON text to
    // "batidas_{GUID}.repn" in the temporary folder (or pPasta); returns the
    // file's full name. File-system errors raise.
    static QString GetArquivoBatida(const QJsonArray &pJsonArray);
    static QString GetArquivoBatida(const QJsonArray &pJsonArray, const QString &pPasta);

    // --- General utilities (TPZ_GeralUtil.cpp) ---

    // Runs the command line (split like a shell would, but never through one)
    // and waits for it; raises TExceptionErroInterno when it cannot start.
    static bool ExecutarEsperar(const QString &pComando, quint16 WindowState, const QString &pDiretorioPadrao);
    // Processes by executable file name, exact case; -1 when /proc cannot be walked.
    static qint64 findProcess(const QString &pProcessName);
    static int countProcess(const QString &pProcessName);
    static int CountProcessForCurrentUser(const QString &pProcessName);
    static bool ForceForegroundWindow(QWindow *hwnd);

    // Upper-case fixed-width fields of flat files and links.
    static QString Formatar(const QString &Texto, int TamanhoDesejado, bool AcrescentarADireita,
                            QChar CaracterAcrescentar);
    static QString GetCampoFormatado(const QString &pTexto, int pTamanhoDesejado, bool pAcresDireita,
                                     QChar pCharAcres);

    // GS1 mod-10 check digit appended; a non-digit in the first 12 raises EConvertError.
    static QString GerarEan13(const QString &pCodigo);
    static QString GerarLinkAcompanhamento(const QString &pCIEmpresa, const QString &pPedidoID);
    static QString GerarLinkAcompanhamentoOS(const QString &pCIEmpresa, const QString &pPedidoID);
    // Base address of the vendor's order status page (a setting).
    static QString EnderecoAcompanhamento();
    static void SetEnderecoAcompanhamento(const QString &pEndereco);

    // Asks where to save a spreadsheet; an empty answer means the operator cancelled.
    using TEscolherArquivoPlanilha = std::function<QString(const QString &pNomePlanilha)>;
    // Writes an .xlsx with the titles in row 1 and one row per record, then
    // saves it under the name that pEscolherArquivo gives.
    static void GerarPlanilha(IDataSetAcesso &pDataSet, const QStringList &pTitulos, const QString &pNomePlanilha,
                              const TEscolherArquivoPlanilha &pEscolherArquivo);
    // Same, asking through the dialog the user-interface layer registered
    // (none registered: nothing is saved).
    static void GerarPlanilha(IDataSetAcesso &pDataSet, const QStringList &pTitulos, const QString &pNomePlanilha);
    static void SetDialogoSalvarPlanilha(const TEscolherArquivoPlanilha &pDialogo);

    static TColor EscureceCor(TColor BaseColor, int Adjust);
    static TColor ClareiaCor(TColor BaseColor, int Adjust);
    static TAlphaColor EscureceAlphaColor(TAlphaColor BaseColor, float Percentual);
    static TAlphaColor ClareiaAlphaColor(TAlphaColor BaseColor, float Percentual);
    static TAlphaColor ColorToAlphaColor(TColor BaseColor);
    // A system colour (non-zero top byte) as this platform's default RGB for it.
    static TColor ColorToRGB(TColor pCor);
    // Both toolkits draw QImages here: a 32-bit copy with the alpha dropped.
    static QImage ConvertFmxBitmapToVclBitmap(const QImage &b);

    static QString GerarToken();
    static quint32 GetUniqueCardinal();
    // The same from its parts: local milliseconds since 1970, thread id, 0..15.
    static quint32 GetUniqueCardinal(qint64 pMilissegundosLocais, quint64 pThreadId, quint32 pAleatorio);

    static int GetIndexOf(const QString &pValue, const QStringList &pArray);
    static int GetIndexOf(int pValue, const QList<int> &pArray);
    static bool Contains(int pValue, const QList<int> &pArray);
    static int GetIDOf(const QString &pNomeValue, const QList<TRegistro> &pArray);
    static int GetIDOf(const QString &pNomeValue, std::span<const TRecordInformacoesVeiculos> pArray);
    static QString GetNomeOf(int pIDValue, const QList<TRegistro> &pArray);
    static void SeparaArray(const QStringList &pChaveEntrada, QList<QStringList> &pChaveSaida,
                            const QString &pSeparador1, const QString &pSeparador2, const QString &pSeparador3);

    static TAspectRatio GetAspectRatio();
    static TAspectRatio GetAspectRatio(int pLargura, int pAltura);
    static bool Is64Bits();
    static bool IsConsole();
    static bool SysWow64FolderExists();
    static bool IsMainThread();

    // The screen-layout editor sets this while its editing mode is on.
    static bool ManipulandoCampos();
    static void SetManipulandoCampos(bool pValor);

    // Tax-reform (IBS/CBS) switches. The parameterless forms read the clock,
    // the default company's fiscal environments (from the registered
    // provider) and the folder of the executable.
    struct TAmbientesFiscais {
        bool NFCeHomologacao = false;
        bool NFeHomologacao = false;
    };
    static void SetAmbientesFiscaisProvider(const std::function<TAmbientesFiscais()> &pProvider);
    static bool isEnabledRtc();
    static bool isEnabledRtcNfe();
    // The same at another moment (a clock the caller reads once for a whole document).
    static bool isEnabledRtcNfe(TDateTime pAgora);
    static bool isEnabledRtc_fase2027();
    static bool isEnabledRtc(TDateTime pAgora, const TAmbientesFiscais &pAmbientes);
    static bool isEnabledRtcNfe(TDateTime pAgora, const TAmbientesFiscais &pAmbientes, const QString &pPastaExe);
    static bool isEnabledRtc_fase2027(TDateTime pAgora);

    // Product number from the internal name of the version record, against
    // the products that offer the dashboard interface.
    static bool SistemaCompativelDashboard2();
    static bool SistemaCompativelDashboard2(const QString &pNomeInterno);

    // Prints through CUPS (lp); a missing file or a refused job raises.
    static void PrintPDF(const QString &AFileName, const QString &APrinterName);
    static void RDprintSendMail(QObject *Sender);
};

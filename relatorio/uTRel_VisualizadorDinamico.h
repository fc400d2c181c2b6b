#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "TAbsDataBase.h"
#include "TComponent.h"
#include "Variant.h"
#include "reports/TRelatorio.h"
#include "enums/TExportarRel.h"
#include "enums/TRelatorioDinamicoModelo.h"

class TAbsTransaction;
class TRelDocumento;

// What a caller writes before its report reads it (boleto rows): it gets a
// write transaction of its own on the connection the report's data are read
// through, committed before they open, on screen as in print, so rows that
// live with their connection (global temporary tables) are seen. For the
// preview in a window of its own it runs on the worker's thread: it must only
// write through the transaction it is given.
using TOnBeforeExecute = std::function<void(TAbsTransaction *pTransaction)>;

// Ties one report object to the store (SYS_RELATORIO_ITEM) and to its
// connections: the main one (the store and the user context) and the one the
// layout's data views read, a copy of the main one unless given its own.
// Blank settings take the default database's connection.
class TRelatorioDinamicoController : public TComponent {
public:
    TRelatorioDinamicoController(TComponent *AOwner, bool pReadOnly, const QString &pConexaoIP = QString(),
                                 const QString &pConexaoAlias = QString(), const QString &pConexaoUser = QString(),
                                 const QString &pConexaoSenha = QString(), const QString &pConexaoIPQuery = QString(),
                                 const QString &pConexaoAliasQuery = QString(),
                                 const QString &pConexaoUserQuery = QString(),
                                 const QString &pConexaoSenhaQuery = QString());
    ~TRelatorioDinamicoController() override;

    TRelatorio Report;
    TAbsDataBase *FDatabase = nullptr;
    TAbsDataBase *FDataBasePadrao = nullptr;

    // Loads the layout stored under pID (read inside pTransaction when given).
    // No row raises "Relatorio não encontrado"; a layout the engine cannot read
    // raises the engine's message.
    void CarregarLayout(qint32 pID, TAbsTransaction *pTransaction = nullptr);
    // Values by position, or by name when pNomes is not empty.
    void AtribuirParametros(const QStringList &pNomes, const std::vector<Variant> &pValores);
    // The caller's writes first, in a write transaction of the connection the data are read through, committed.
    void ExecutarAntes(const TOnBeforeExecute &pOnBeforeExecute);
    // The same on any database: committed, or rolled back when the writes fail.
    static void ExecutarAntes(TAbsDataBase *pBase, const TOnBeforeExecute &pOnBeforeExecute);
    // Data and pages, on the query connection in a read-only transaction.
    std::shared_ptr<TRelDocumento> Gerar();

    // The store's own reading of a layout's row: its name and bytes.
    static bool LerLayout(TAbsDataBase *pBase, TAbsTransaction *pTransaction, qint32 pID, QString &pDescricao,
                          QByteArray &pLayout);

private:
    TAbsDataBase *Conectar(const QString &pIP, const QString &pAlias, const QString &pUser, const QString &pSenha,
                           const TConexao *pCopia);

    bool FReadOnly;
    std::vector<std::unique_ptr<TAbsDataBase>> FBases;
};

// Runs stored layouts by key: to the screen (through the runner), a printer or
// a file, and lists their parameters. Every operation builds its own
// controller and releases it before returning.
class TRel_VisualizadorDinamico {
public:
    TRel_VisualizadorDinamico() = delete;

    static void SetReportForm(qint32 pRelatorioItemID, const std::vector<Variant> &pParams, const QString &pFormCaption,
                              TOnBeforeExecute pOnBeforeExecute = {}, const QString &pImpressora = QString());
    static void SetReportForm(qint32 pRelatorioItemID, const QStringList &pParamsName,
                              const std::vector<Variant> &pParams, const QString &pFormCaption,
                              const QString &pImpressora = QString());
    // Returns when the modal preview closes.
    static void SetReportFormShowModal(qint32 pRelatorioItemID, const std::vector<Variant> &pParams,
                                       const QString &pFormCaption, TOnBeforeExecute pOnBeforeExecute = {});
    static QStringList GetParams(qint32 pRelatorioItemID);
    // The layout's field export into the temporary folder under pName (a file name, never a path).
    static QString GerarTXT(qint32 pRelatorioItemID, const std::vector<Variant> &pParams, const QString &pName);
    // The file written: the folder (blank: the temporary one) and pFileName, or the
    // caption and the moment; a name already taken gets a number.
    static QString SetReportFile(qint32 pRelatorioItemID, const std::vector<Variant> &pParams,
                                 const QString &pFormCaption, const QString &pPasta, TExportarRel pFormato,
                                 TAbsTransaction *pTransaction = nullptr, const QString &pFileName = QString(),
                                 TOnBeforeExecute pOnBeforeExecute = {});
    static QString SetReportPrinterNormal(qint32 pRelatorioItemID, const std::vector<Variant> &pParams,
                                          const QString &FormCaption, const QString &pImpressora);
    static QString SetReportPrinterDynamic(qint32 pRelatorioItemID, const std::vector<Variant> &pParams,
                                           const QString &FormCaption, const QString &pImpressora,
                                           TAbsTransaction *pTransaction, bool pMobile,
                                           TOnBeforeExecute pOnBeforeExecute);
    static QString SetReportPrinterDynamic(qint32 pRelatorioItemID, const QStringList &pParamsName,
                                           const std::vector<Variant> &pParams, const QString &FormCaption,
                                           const QString &pImpressora, TAbsTransaction *pTransaction, bool pMobile,
                                           TOnBeforeExecute pOnBeforeExecute);
    static QString SetReportPrinter(qint32 pRelatorioItemID, const std::vector<Variant> &pParams,
                                    const QString &FormCaption, const QString &pImpressora,
                                    TOnBeforeExecute pOnBeforeExecute = {});
    static QString SetReportPrinter(qint32 pRelatorioItemID, const QStringList &pParamsName,
                                    const std::vector<Variant> &pParams, const QString &FormCaption,
                                    const QString &pImpressora, TOnBeforeExecute pOnBeforeExecute = {});

    // The runner that shows a stored layout in a window of the main window,
    // installed by the screens' library at start.
    using TExecutor = std::function<void(qint32 pRelatorioItemID, const QStringList &pParamsName,
                                         const std::vector<Variant> &pParams, const QString &pFormCaption,
                                         const TOnBeforeExecute &pOnBeforeExecute, const QString &pImpressora)>;
    static void SetExecutor(TExecutor pExecutor);

    // The report explorer and designer. Blank connection settings are the
    // default database; a set of four opens another one.
    struct TPedidoGerador {
        enum TModo { Explorador, NovoNaPasta, ExistenteNaPasta } Modo = Explorador;
        TRelatorioDinamicoModelo Modelo = TRDinTp_Todos;
        qint32 FolderID = 0;
        QString FileName;          // layout file loaded into a new report once
        qint32 RelDinamicoID = 0;  // catalogue entry a new item is linked to
        QString Relatorio;         // name of the existing item in the folder
        QString IP, Alias, User, Senha;
        qint32 ClienteID = 0;
    };
    using TGerador = std::function<void(const TPedidoGerador &pPedido)>;
    // Installed by the screens' library at start; returns when the window closes.
    static void SetGerador(TGerador pGerador);
    static void GeradorLayout();
    static void GeradorLayout(const QString &pIP, const QString &pAlias, const QString &pUser, const QString &pSenha);
    static void GeradorLayout(TRelatorioDinamicoModelo pModelo, qint32 pFolderID, const QString &pFileName,
                              qint32 pRelDInamicoID, const QString &pIP, const QString &pAlias, const QString &pUser,
                              const QString &pSenha, qint32 pClienteId);
    static void GeradorLayout(const QString &pRelatorio, qint32 pFolderID, TRelatorioDinamicoModelo pModelo,
                              const QString &pIP, const QString &pAlias, const QString &pUser, const QString &pSenha,
                              qint32 pClienteId);
};

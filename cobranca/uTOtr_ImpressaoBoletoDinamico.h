#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "TBase.h"
#include "boletoimpressao/uTOtr_BoletoRegistro.h"

class TAbsTransaction;
class TOtr_CobBanc_TiTuloList;

// The boletos of an account whose print model is the dynamic one: one row per title in
// BOLETO_IMPRESSAO_TEMP, written on the report's own connection just before its queries
// run, and the layout the account's principal configuration names shown, printed or
// exported with two parameters that select those rows (0 and the list of instalment
// IDs, each followed by ","). The rows are built from the titles when the request is
// made, so a preview that runs its writer later still writes exactly those titles.
class TOtr_ImpressaoBoletoDinamico : public TBase {
public:
    explicit TOtr_ImpressaoBoletoDinamico(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_ImpressaoBoletoDinamico() override;

    // One output, in this order: the PDF (its path is the result), the printer pImpressora,
    // the modal preview, the preview in a window of its own. "Layout Dinâmico não
    // encontrado!" when the first title's account has no active principal configuration
    // with a layout.
    QString GerarBoletos(TOtr_CobBanc_TiTuloList &pListaTitulo, bool pGerarPDF, qint32 pContaParcelaID, bool pModal,
                         const QString &pImpressora, const QString &pTitulo);
    // Writes the rows of the titles in pTransacao (the report's transaction); nothing is committed.
    void Gerador(TAbsTransaction *pTransacao);
    // The layout pId over one sample row (ID 99999), for trying a layout without titles.
    void GerarBoletoDemo(qint32 pId);
    // The sample preview of the configuration screen: "Selecione o layout dinâmico!" without a layout.
    static void Demo(qint32 pId);

    // One row of the table: the print record and what the record does not carry.
    struct TLinha {
        qint32 ID = 0;
        QString SeuNumero;
        bool Pix = false;
        TRegistroBoleto Registro;
    };
    using TLinhas = std::vector<TLinha>;

    // The boleto layout shipped with the program ("BOLETO DINÂMICO PADRÃO", folder "Boletos"),
    // stored on first use so a new database offers one to choose; its ID.
    static qint32 GarantirLayoutPadrao(TAbsDataBase *pBase = nullptr);
    static QByteArray LayoutPadrao();

    // The layout of a bank account (its active principal configuration's), 0 for none.
    qint32 LayoutDaConta(qint32 pContaCorrente);
    // The rows of the printable titles, in list order, with the invoice sentence from the database.
    TLinhas MontarLinhas(TOtr_CobBanc_TiTuloList &pListaTitulo);
    // "12,13," for instalments 12 and 13: every title, also those without a row.
    static QString ListaIDs(const TOtr_CobBanc_TiTuloList &pListaTitulo);
    static TLinha LinhaDemo();
    // The rows written (replacing a row of the same ID) in pTransacao.
    static void GravarLinhas(TAbsTransaction *pTransacao, const TLinhas &pLinhas);

private:
    std::shared_ptr<const TLinhas> FLinhas;
};

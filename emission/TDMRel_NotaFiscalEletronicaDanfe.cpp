/*
 * Draws the DANFE of an invoice from its current data, building the document anew instead of
 * reading a stored XML. Montar does the shared work: it reads the invoice row, has the emission
 * driver generate the document and sets the drawing options. Gerar and GerarPDV pass the result to
 * the installed viewer, while GerarPDF writes it to the temporary folder and needs no viewer.
 */
#include "emission/TDMRel_NotaFiscalEletronicaDanfe.h"

#include <QFile>
#include <QFileInfo>
#include <memory>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TNFe.h"
#include "TPZ_Sistema.h"
#include "danfe/TDanfeNFe.h"
#include "emission/TExp_NotaFiscalEletronica.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "reports/TRelDocumento.h"
#include "uT_TipoComumException.h"

// The drawn DANFE with its data: the viewer frees it when the preview closes.
class TDMRel_NotaFiscalEletronicaDanfe::TModulo : public TComponent {
public:
    TModulo(const TNFe &ANFe, TDOZuTipoImpressao ATipo, const TDanfeOpcoes &AOpcoes) : FDanfe(ANFe, ATipo, AOpcoes) {}
    TDanfeRelatorio FDanfe;
};

namespace {

struct TDadosDanfePendente {
    QString Numero;
    int Status = 0;
    QString Chave;
    QString Logo;
};

// Reads in a read-only transaction of its own. The left join keeps an invoice whose company has no
// print settings, and among several rows of XML_TIPO 0 the key comes from the newest.
TDadosDanfePendente LerNota(TAbsDataBase *ABase, qint32 ANota)
{
    TDadosDanfePendente d;
    TAbsTransactionReadOnly t(ABase);
    t.StartTransaction();
    try {
        TAbsQuery q(&t);
        q.SQL().SetText(S("select N.NRO_NOTA, N.STATUS, P.NFE_DIRETORIO_LOGO_EMPRESA, "
                          "(select first 1 X.CHAVE_ACESSO from NOTA_FISCAL_NFE X where X.FK_NOTA_FISCAL = N.ID "
                          "and X.XML_TIPO = 0 order by X.ID desc) "
                          "from NOTA_FISCAL N left join PARAMETROS_IMPRESSO P on (P.FK_EMPRESA = N.FK_EMPRESA) "
                          "where N.ID = :ID"));
        q.ParamByName(S("ID")).SetAsInteger(ANota);
        q.Open();
        // Thrown inside the try block, so the transaction is rolled back before the error leaves.
        if (q.Eof())
            throw TExceptionValidacao(S("Nota Fiscal não encontrada!"));
        d.Numero = q.Field(0).AsString().trimmed();
        d.Status = q.Field(1).AsInteger();
        d.Logo = q.Field(2).AsString().trimmed();
        d.Chave = q.Field(3).AsString().trimmed();
        q.Close();
        t.Commit();
    } catch (...) {
        t.Rollback();
        throw;
    }
    return d;
}

}  // namespace

TDMRel_NotaFiscalEletronicaDanfe::TDMRel_NotaFiscalEletronicaDanfe(TComponent *AOwner, TAbsDataBase *pBase)
    : TComponent(AOwner), FBase(pBase ? pBase : TBaseDadosPadrao::BD())
{
}

TDMRel_NotaFiscalEletronicaDanfe::~TDMRel_NotaFiscalEletronicaDanfe() = default;

// Returns a reference to one variable for the whole process, so the application installs its
// viewer by assigning to the result. Until then it is empty, which Gerar and GerarPDV test.
TDMRel_NotaFiscalEletronicaDanfe::TVisualizar &TDMRel_NotaFiscalEletronicaDanfe::Visualizador()
{
    static TVisualizar v;
    return v;
}

// Returns a new module without an owner, so the caller must hand it on or free it. ANumero
// receives the invoice number, or an empty text when none was assigned.
TDMRel_NotaFiscalEletronicaDanfe::TModulo *TDMRel_NotaFiscalEletronicaDanfe::Montar(QString &ANumero)
{
    const TDadosDanfePendente lNota = LerNota(FBase, NotaFiscalId);
    // lNFe below is a reference obtained from this driver, which therefore has to live until the
    // module is built.
    std::unique_ptr<TExp_NotaFiscalEletronica> lDriver(TBase::Create<TExp_NotaFiscalEletronica>(nullptr, FBase));
    TNFe &lNFe = lDriver->GerarDocumentoPendente(NotaFiscalId);
    // A contingency document already signed keeps the key it was signed with.
    if (lNota.Chave.size() == 44)
        lNFe.infNFe.ID = S("NFe") + lNota.Chave;
    TDanfeOpcoes lOpcoes;
    lOpcoes.Cancelada = lNota.Status == NtSt_Cancelada;
    lOpcoes.Denegada = lNota.Status == NtSt_Denegado;
    // Only a contingency document meant for paper is drawn without the "no fiscal value" mark.
    lOpcoes.SemValorFiscal = !TDanfeNFe::ContingenciaEmPapel(lNFe);
    // A logo that is missing or cannot be opened is left out, and the DANFE is still drawn.
    if (!lNota.Logo.isEmpty() && QFileInfo(lNota.Logo).isFile()) {
        QFile f(lNota.Logo);
        if (f.open(QIODevice::ReadOnly))
            lOpcoes.Logo = f.readAll();
    }
    ANumero = lNota.Numero.isEmpty() || lNota.Numero == QLatin1String("0") ? QString() : lNota.Numero;
    const TDOZuTipoImpressao lTipo = FormatoDanfe == ParImpDanfe_Paisagem ? tiPaisagem : tiRetrato;
    return new TModulo(lNFe, lTipo, lOpcoes);
}

void TDMRel_NotaFiscalEletronicaDanfe::Gerar()
{
    // Tested before Montar, so no module is created that nobody would take over.
    if (!Visualizador())
        throw TExceptionErroInterno(S("Visualizador de relatórios não instalado."));
    QString lNumero;
    TModulo *lModulo = Montar(lNumero);
    Visualizador()(lModulo->FDanfe.Relatorio(), lModulo, S("Danfe: Nro ") + lNumero, QString(), false);
}

void TDMRel_NotaFiscalEletronicaDanfe::GerarPDV(const QString &pPrinter)
{
    if (!Visualizador())
        throw TExceptionErroInterno(S("Visualizador de relatórios não instalado."));
    QString lNumero;
    TModulo *lModulo = Montar(lNumero);
    // A single dot counts as no printer chosen, the same as a blank name.
    const QString lImpressora = pPrinter.trimmed() == QLatin1String(".") ? QString() : pPrinter.trimmed();
    Visualizador()(lModulo->FDanfe.Relatorio(), lModulo, S("Danfe (Retrato)"), lImpressora, true);
}

QString TDMRel_NotaFiscalEletronicaDanfe::GerarPDF()
{
    QString lNumero;
    std::unique_ptr<TModulo> lModulo(Montar(lNumero));
    QString lNome;
    // Keeps only letters and digits for the file name: number 12/3 gives NotaNro_123.pdf. With
    // nothing left, the invoice ID is used, as in NotaID_57.pdf.
    for (const QChar c : std::as_const(lNumero))
        if (c.isLetterOrNumber())
            lNome += c;
    const QString lArquivo = TPZ_Sistema::GetTempDir() +
                             (lNome.isEmpty() ? S("NotaID_") + QString::number(NotaFiscalId) : S("NotaNro_") + lNome) +
                             S(".pdf");
    TDanfeNFe::GravarPDF(*lModulo->FDanfe.Gerar(), lArquivo);
    return lArquivo;
}

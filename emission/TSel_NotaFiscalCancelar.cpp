/*
 * Selects the invoices that may be cancelled and walks the ticked ones in two separate passes.
 * Prevalidar compares each receipt time with the state's deadline and may demand a typed word;
 * Execute hands the rows one by one to a single canceller object and gathers the failures. Both
 * passes move the cursor of the same temporary data set, narrowed to the ticked rows while the
 * pass lasts. Execute neither runs Prevalidar nor checks the justification, so a caller that wants
 * those checks makes them first, and it sets FJustificativa and FApagarConta before calling
 * Execute.
 */
#include "emission/TSel_NotaFiscalCancelar.h"

#include <QRandomGenerator>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "Variant.h"
#include "TDtSetTemp.h"
#include "TField.h"
#include "TPZ_DataBase.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "fiscal/TPZ_Fiscal.h"
#include "uT_TipoComumException.h"

namespace {

// Compared with MODELO_DOC_FISCAL, so these are the database's own codes and not the 55 and 65 of
// the tax documents.
constexpr int kModeloNFe = 24;
constexpr int kModeloNFCe = 33;

// The company's state from the settings tree; a company the tree has not loaded (created
// after the login) is read from its main address.
QString UFDaEmpresa(TAbsDataBase *pBase, qint32 pEmpresa)
{
    TSysCfg *c = GSysCfg();
    TSysCfgEmpresa *e = c ? c->Empresa(pEmpresa) : nullptr;
    // A loaded company whose state is blank falls through to the database too, because the
    // deadline is chosen by this text.
    if (e && !e->UF.trimmed().isEmpty())
        return e->UF.trimmed();
    return pBase->GetLookup(Variant(pEmpresa), S("FK_CADASTRO"), S("CADASTRO_ENDERECO"), S("UF"), S("TIPO_ENDERECO = 0"),
                            nullptr, false)
        .AsString()
        .trimmed();
}

QString TextoDaExcecao(const std::exception &e)
{
    // The project's own exceptions carry their text as a QString; the what() of others is decoded
    // as UTF-8.
    const auto *x = dynamic_cast<const Exception *>(&e);
    return x ? x->Message() : QString::fromUtf8(e.what());
}

// Restores the whole list however the walk over the ticked rows ends.
struct TSomenteMarcadas {
    TSel_NotaFiscalCancelar &s;
    explicit TSomenteMarcadas(TSel_NotaFiscalCancelar &pSelecao) : s(pSelecao)
    {
        // Controls are detached before the filter changes, so the grid does not follow the cursor
        // during the walk; the destructor undoes the two steps in reverse order.
        s.DtSet()->DisableControls();
        s.Filtrar(BsSelFltr_Selecionados);
    }
    ~TSomenteMarcadas()
    {
        s.Filtrar(BsSelFltr_NaoFiltrar);
        s.DtSet()->EnableControls();
    }
};

}  // namespace

void TSel_NotaFiscalCancelar::AfterConstruction()
{
    TSel_NotaFiscal::AfterConstruction();
    // One canceller serves all rows of a run, which is why Execute sets its inputs again for each
    // row.
    FNotaFiscalCancelar = TBase::Create<TOtr_NotaFiscalCancelar>(this);
    FApagarConta = false;
}

QString TSel_NotaFiscalCancelar::RetornaFiltro()
{
    // Only what may still be cancelled: printed with its authorised document, numbered,
    // of an order type that issues invoices.
    Status = NtSt_Impresso;
    // Called after Status is set so that the base class sees it while building its part of the
    // condition. The aliases NT and TP used below must exist in the base class's query.
    QString f = TSel_NotaFiscal::RetornaFiltro();
    TPZ_DataBase::Filtro(f, S("exists (select 1 from NOTA_FISCAL_NFE X where X.FK_NOTA_FISCAL = NT.ID and "
                              "X.CHAVE_ACESSO is not null)"));
    TPZ_DataBase::Filtro(f, S("TP.NOTA_FISCAL_IMPRIME = 'S'"));
    TPZ_DataBase::Filtro(f, S("(NT.NRO_NOTA <> 0) and not (NT.NRO_NOTA is null)"));
    return f;
}

QString TSel_NotaFiscalCancelar::PalavraConfirmacao()
{
    // Eight letters, each upper case when its draw from 0 to 99 is odd, an even chance. Draws of
    // 7, 40 and 13 turn "con" into "CoN".
    QString w = S("concordo");
    QRandomGenerator *g = QRandomGenerator::global();
    for (QChar &c : w)
        c = g->bounded(100) % 2 == 1 ? c.toUpper() : c.toLower();
    return w;
}

void TSel_NotaFiscalCancelar::ConfirmarComPalavra(const QString &pPrompt)
{
    // Drawn once and kept, since another call would give another spelling. The comparison is
    // case-sensitive, and an input box that returns false ends in the same exception as a wrong
    // word.
    const QString lPalavra = PalavraConfirmacao();
    QString lDigitado;
    if (!TPortaMensagem::Digitar(S("Validação"), pPrompt + S("\"") + lPalavra + S("\""), lDigitado)
        || lDigitado != lPalavra)
        throw TExceptionErroInterno(S("Texto digitado incorretamente, processo cancelado!!"));
}

QString TSel_NotaFiscalCancelar::LegendaPrazo(int pModelo, int pMinutos)
{
    // The caption is looked up, not calculated: 30 counts only with model 33, 480 only with model
    // 24, and 1440 with either. Every other pair gets the seven-day text, so a new deadline needs
    // its own line here.
    if (pModelo == kModeloNFCe && pMinutos == 30)
        return S("30 Minutos");
    if (pModelo == kModeloNFe && pMinutos == 480)
        return S("8 Horas");
    if (pMinutos == 1440)
        return S("24 Horas");
    return S("7 Dias");
}

bool TSel_NotaFiscalCancelar::JustificativaValida(const QString &pTexto)
{
    // Blanks at the ends do not count: 14 letters and a trailing space give 14 and are refused.
    return pTexto.trimmed().size() >= 15;
}

QString TSel_NotaFiscalCancelar::MensagemJustificativa()
{
    return S("É obrigatório entrar com uma justificativa de no minimo 15 caracteres");
}

void TSel_NotaFiscalCancelar::Prevalidar()
{
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    // Lives until the method ends, so the full list comes back after the early return and also
    // when the confirmation raises.
    TSomenteMarcadas lMarcadas(*this);
    TDtSetTemp *d = DtSet();
    // Zero means the clock has not been read yet. The database's time is fetched at the first NF-e
    // or NFC-e and kept, so all rows are measured against the same moment and a run without such
    // rows makes no query.
    TDateTime lAgora = 0;
    for (d->First(); !d->Eof(); d->Next()) {
        const int lModelo = d->FieldByName(S("MODELO_DOC_FISCAL"))->AsInteger();
        if (lModelo != kModeloNFe && lModelo != kModeloNFCe)
            continue;
        const bool lNFCe = lModelo == kModeloNFCe;
        const QString lUF = UFDaEmpresa(lBase, d->FieldByName(S("FK_EMPRESA"))->AsInteger());
        const int lMinutos = lNFCe ? TPZ_Fiscal::GetTempoCancelamentoNFCe(lUF) : TPZ_Fiscal::GetTempoCancelamentoNFe(lUF);
        TField *lCampoRecebimento = d->FieldByName(S("LKP_DATA_RECEBIMENTO"));
        // No receipt time counts as the earliest one: the word is always asked.
        const TDateTime lRecebimento = lCampoRecebimento->IsNull() ? TDateTime(0) : lCampoRecebimento->AsDateTime();
        if (lAgora == 0)
            lAgora = lBase->GetDateTime();
        // TDateTime counts days, so minutes are turned into a fraction of one: 30 * 60 / 86400 is
        // about 0.0208. An NFC-e received at 10:00 with 30 minutes is still in time at 10:30
        // exactly.
        if (!lCampoRecebimento->IsNull() && lRecebimento + lMinutos * 60.0 / 86400.0 >= lAgora)
            continue;
        const QString lDoc = lNFCe ? S("NFC-e") : S("NF-e");
        ConfirmarComPalavra(S("Conforme portaria CAT 162/2008, a ") + lDoc + S(" do estado de ") + lUF
                            + S(" só pode ser cancelada em um prazo maximo de ") + LegendaPrazo(lModelo, lMinutos)
                            + S("\rPorém, a ") + (lNFCe ? S("NFC-e") : S("Nfe")) + S(" Nro: ")
                            + d->FieldByName(S("NRO_NOTA"))->AsString() + S(" foi emitida em : ")
                            + FormatDateTime(S("dd/mm/yyyy hh:mm:ss"), lRecebimento)
                            + S(", além de poder ter outra(s)  ") + lDoc
                            + S("(s) selecionada(s) acima do prazo citado\r\n\r\nPara continuar o cancelamento digite: "));
        // One accepted word covers every other late invoice of the run.
        return;
    }
}

void TSel_NotaFiscalCancelar::Execute()
{
    FNotaFiscalCancelar->OnProgress = OnProgress;
    QString lErros;
    {
        TSomenteMarcadas lMarcadas(*this);
        TDtSetTemp *d = DtSet();
        for (d->First(); !d->Eof(); d->Next()) {
            // The canceller keeps its values between runs, so every input is set again here;
            // nothing of the previous invoice may reach the next.
            FNotaFiscalCancelar->SetNotaFiscalID(d->FieldByName(S("ID"))->AsInteger());
            FNotaFiscalCancelar->SetJustificativa(FJustificativa);
            FNotaFiscalCancelar->SetApagarConta(FApagarConta);
            FNotaFiscalCancelar->SetCancelamentoTipo(NFCancTp_Normal);
            FNotaFiscalCancelar->SetNotaFiscalRefID(0);
            // The catch sits inside the loop so that a refused invoice only adds its number and
            // reason to the list and the walk goes on.
            try {
                FNotaFiscalCancelar->Execute(true, true);
            } catch (const std::exception &e) {
                lErros += S("\rA Nota Fiscal NRO: ") + d->FieldByName(S("NRO_NOTA"))->AsString() + S("\r")
                          + TextoDaExcecao(e);
            }
        }
    }
    // Raised after the inner block has closed, so the list is unfiltered and its controls are live
    // again when the message appears. Invoices cancelled before a failure stay out of the text.
    if (!lErros.trimmed().isEmpty())
        throw TExceptionValidacao(S("As Seguintes Notas Fiscais não foram canceladas:") + lErros);
}

/*
 * Computes the taxes of invoice items by asking the database procedure GET_IMPOSTOS_NOTA_FISCAL
 * and copying its answer into the item's columns. Requisicao gathers the request from the current
 * invoice and item rows, TConsultaImpostos binds it and reads the answer, and Preencher writes
 * that answer back. Execute does this for the current row, while ExecuteAll keeps one prepared
 * query for the whole walk. The column list macro drives the select text, the reading and the
 * writing, so the three stay in step. Erro must be checked before an answer is used.
 */
#include "tributacao/TOtr_NotaFiscalRecalculoAutomatico.h"

#include <QStringList>
#include <memory>

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseSistema.h"
#include "TField.h"
#include "tributacao/TOtr_NotaFiscalRecalculo.h"
#include "enums/TNotaFiscalOperacaoFinalidade.h"

namespace {

using namespace ImpostosItem;

// TRIBREG_CST loses its first 8 characters and becomes TRIBREGULAR_CST, while ICMS_BASE has no
// such prefix and passes unchanged. This is for the item's columns; the procedure's results keep
// R_TRIBREG_.
QString ColunaDoItem(const char *pNome)
{
    const QString l = QLatin1String(pNome);
    return l.startsWith(QLatin1String("TRIBREG_")) ? QStringLiteral("TRIBREGULAR_") + l.mid(8) : l;
}

// The member's type in the column list picks the overload here and in Gravar, so a new type in the
// list needs one of each.
void Ler(Real &d, const Variant &v) { d = TOtr_NotaFiscalRecalculoAutomatico::ValorReal(v); }
void Ler(Texto &d, const Variant &v) { d = TOtr_NotaFiscalRecalculoAutomatico::ValorTexto(v); }
void Ler(Inteiro &d, const Variant &v) { d = TOtr_NotaFiscalRecalculoAutomatico::ValorInteiro(v); }
// Keeps the low 8 bits, so 300 would be stored as 44; the signed version below turns 255 into -1.
void Ler(Byte &d, const Variant &v) { d = quint8(TOtr_NotaFiscalRecalculoAutomatico::ValorInteiro(v) & 0xFF); }
void Ler(ByteSinal &d, const Variant &v) { d = qint8(TOtr_NotaFiscalRecalculoAutomatico::ValorInteiro(v) & 0xFF); }

void Gravar(TField *f, Real v) { f->SetAsFloat(v); }
void Gravar(TField *f, const Texto &v) { f->SetAsString(v); }
void Gravar(TField *f, Inteiro v) { f->SetAsInteger(v); }
void Gravar(TField *f, Byte v) { f->SetAsInteger(int(v)); }
void Gravar(TField *f, ByteSinal v) { f->SetAsInteger(int(v)); }

const QString &TextoDaConsulta()
{
    // Built once, on the first call, and reused afterwards. R_ERRO leads, then the list in order:
    // R_FK_CFOP, R_ICMS_PERCENTUAL and so on. A name added to the list is selected too, so the
    // procedure must return it or the statement fails.
    static const QString l = [] {
        QStringList c{QStringLiteral("R_ERRO")};
#define ZELNAR_COLUNA(nome, tipo) c << QStringLiteral("R_" #nome);
        ZELNAR_IMPOSTOS_ITEM(ZELNAR_COLUNA)
#undef ZELNAR_COLUNA
        return QStringLiteral("select %1 from GET_IMPOSTOS_NOTA_FISCAL(:EMPRESA, :CLIENTE, :TIPO_PEDIDO, :FINALIDADE, "
                              ":PRODUTO, :VALOR_UNITARIO, :QUANTIDADE, :ACRESCIMO, :DESCONTO, :FRETE, :SEGURO, "
                              ":IPI_PERCENTUAL, :IPI_VALOR)")
            .arg(c.join(QStringLiteral(", ")));
    }();
    return l;
}

// One prepared call on the database's read-only transaction, for every item of
// one invoice.
class TConsultaImpostos {
public:
    // FTransaction is declared before FQuery because the query takes its address, and it is
    // destroyed after it. The caller's transaction serves to find the database and is neither
    // started nor committed here.
    explicit TConsultaImpostos(TAbsTransaction *pTransaction)
        : FTransaction(pTransaction->AbsDataBase()), FQuery(&FTransaction)
    {
        FTransaction.StartTransaction();
        FQuery.SQL().SetText(TextoDaConsulta());
        FQuery.Prepare();
    }
    ~TConsultaImpostos()
    {
        FQuery.Close();
        if (FTransaction.InTransaction())
            FTransaction.Commit();
    }

    // pResposta is the starting value: on an error it comes back with Erro set and its other
    // members as passed, zeros and empty text by default.
    TImpostosItem Responder(const TDadosRequisicao &d, TImpostosItem pResposta = {})
    {
        FQuery.Close();
        auto p = [&](const char *n) -> TAbsParam & { return FQuery.ParamByName(QLatin1String(n)); };
        p("EMPRESA").SetAsInteger(d.Empresa);
        p("CLIENTE").SetAsInteger(d.Cliente);
        p("TIPO_PEDIDO").SetAsInteger(d.TipoPedido);
        p("FINALIDADE").SetAsInteger(int(d.OpFinalidade));
        p("PRODUTO").SetAsInteger(d.Produto);
        p("VALOR_UNITARIO").SetAsFloat(d.ValorUnitario);
        p("QUANTIDADE").SetAsFloat(d.Quantidade);
        p("ACRESCIMO").SetAsFloat(d.ValorAcrescimo);
        p("DESCONTO").SetAsFloat(d.ValorDesconto);
        p("FRETE").SetAsFloat(d.ValorFrete);
        p("SEGURO").SetAsFloat(d.ValorSeguro);
        p("IPI_PERCENTUAL").SetAsFloat(d.IpiPercentual);
        p("IPI_VALOR").SetAsFloat(d.IpiValor);
        FQuery.Open();
        // No row at all counts as an error, and so does a text other than N in R_ERRO.
        if (FQuery.Eof() || FQuery.FieldByName(QStringLiteral("R_ERRO")).AsString() != QLatin1String("N")) {
            FQuery.Close();
            pResposta.Erro = true;
            return pResposta;
        }
        pResposta.Erro = false;
#define ZELNAR_LER(nome, tipo) Ler(pResposta.nome, FQuery.FieldByName(QStringLiteral("R_" #nome)).AsVariant());
        ZELNAR_IMPOSTOS_ITEM(ZELNAR_LER)
#undef ZELNAR_LER
        FQuery.Close();
        return pResposta;
    }

private:
    TAbsTransactionReadOnly FTransaction;
    TAbsQuery FQuery;
};

double Numero(TBaseSistema *e, const char *pCampo)
{
    TField *f = e->Campo(QLatin1String(pCampo));
    return f->IsNull() ? 0 : f->AsFloat();
}

qint32 Inteiro_(TBaseSistema *e, const char *pCampo)
{
    TField *f = e->Campo(QLatin1String(pCampo));
    return f->IsNull() ? 0 : f->AsInteger();
}

void ExigirClasses(TBaseSistema *pNota, TBaseSistema *pItem)
{
    TOtr_NotaFiscalRecalculo::ExigirEntidade(pNota, QStringLiteral("NOTA_FISCAL"), QStringLiteral("TMov_NotaFiscal"));
    TOtr_NotaFiscalRecalculo::ExigirEntidade(pItem, QStringLiteral("NOTA_FISCAL_ITEM"),
                                             QStringLiteral("TMov_NotaFiscalItem"));
}

}  // namespace

double TOtr_NotaFiscalRecalculoAutomatico::ValorReal(const Variant &pValor)
{
    if (pValor.IsNull() || pValor.IsEmpty())
        return 0;
    const QString lTexto = VarToStr(pValor).trimmed();
    if (lTexto.isEmpty())
        return 0;
    // A failed conversion is not passed on: the text is tried again with the comma turned into a
    // point, so 12,5 gives 12.5.
    try {
        return pValor.AsDouble();
    } catch (...) {
    }
    bool lOk = false;
    const double l = QString(lTexto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&lOk);
    return lOk ? l : 0;
}

qint32 TOtr_NotaFiscalRecalculoAutomatico::ValorInteiro(const Variant &pValor)
{
    if (pValor.IsNull() || pValor.IsEmpty())
        return 0;
    bool lOk = false;
    const qint32 l = VarToStr(pValor).trimmed().toInt(&lOk);
    return lOk ? l : 0;
}

QString TOtr_NotaFiscalRecalculoAutomatico::ValorTexto(const Variant &pValor)
{
    return VarToStr(pValor);
}

TImpostosItem TOtr_NotaFiscalRecalculoAutomatico::getImpostosItem(TAbsTransaction *pTransaction,
                                                                   const TDadosRequisicao &pDados)
{
    TConsultaImpostos lConsulta(pTransaction);
    return lConsulta.Responder(pDados);
}

TDadosRequisicao TOtr_NotaFiscalRecalculoAutomatico::Requisicao(TBaseSistema *pNota, TBaseSistema *pItem)
{
    TDadosRequisicao d;
    d.Empresa = Inteiro_(pNota, "FK_EMPRESA");
    d.Cliente = Inteiro_(pNota, "FK_CADASTRO");
    d.TipoPedido = Inteiro_(pNota, "FK_TIPO_PEDIDO");
    d.OpFinalidade = static_cast<TNotaFiscalOperacaoFinalidade>(Inteiro_(pNota, "OPERACAO_FINALIDADE"));
    d.Produto = Inteiro_(pItem, "FK_PRODUTO");
    d.ValorUnitario = Numero(pItem, "VALOR_UNITARIO");
    d.Quantidade = Numero(pItem, "QUANTIDADE");
    d.ValorAcrescimo = Numero(pItem, "ACRESCIMO_VALOR");
    d.ValorDesconto = Numero(pItem, "DESCONTO_VALOR");
    d.ValorFrete = Numero(pItem, "FRETE_VALOR");
    d.ValorSeguro = Numero(pItem, "SEGURO_VALOR");
    d.IpiPercentual = Numero(pItem, "IPI_PERCENTUAL");
    d.IpiValor = Numero(pItem, "IPI_VALOR");
    return d;
}

// The row must already be in edit or insert state, since nothing here opens it. FRETE_VALOR and
// SEGURO_VALOR went out in the request and are overwritten by the answer's values, unlike the IPI
// rate and amount.
void TOtr_NotaFiscalRecalculoAutomatico::Preencher(TBaseSistema *pItem, const TImpostosItem &pImpostos)
{
    // The item keeps its own IPI: the answer's is computed from what it sent.
#define ZELNAR_GRAVAR(nome, tipo)                                     \
    if (qstrcmp(#nome, "IPI_PERCENTUAL") != 0 && qstrcmp(#nome, "IPI_VALOR") != 0) \
        Gravar(pItem->Campo(ColunaDoItem(#nome)), pImpostos.nome);
    ZELNAR_IMPOSTOS_ITEM(ZELNAR_GRAVAR)
#undef ZELNAR_GRAVAR
}

void TOtr_NotaFiscalRecalculoAutomatico::Execute(TBaseSistema *pNota, TBaseSistema *pItem)
{
    ExigirClasses(pNota, pItem);
    const TImpostosItem r = getImpostosItem(pNota->Transaction(), Requisicao(pNota, pItem));
    if (!r.Erro)
        Preencher(pItem, r);
}

void TOtr_NotaFiscalRecalculoAutomatico::ExecuteAll(TBaseSistema *pNota, TBaseSistema *pItem)
{
    ExigirClasses(pNota, pItem);
    TAbsDtSet *d = pItem->DtSet();
    d->Last();
    d->First();
    TConsultaImpostos lConsulta(pNota->Transaction());
    while (!d->Eof()) {
        const TImpostosItem r = lConsulta.Responder(Requisicao(pNota, pItem));
        // Rows posted before the error keep their new values: if the third of five fails, the
        // first two are posted and the last three are untouched. The check comes before Editar, so
        // the failing row is not left in edit.
        if (r.Erro)
            return;
        pItem->Editar();
        Preencher(pItem, r);
        pItem->Gravar();
        d->Next();
    }
}

/*
 * Computes the ICMS-ST advance item by item and sums it for the invoice. Execute loads the two
 * parties through PreparaDadosAntecipacao, then walks the item dataset; CalculaItemAntecipacao
 * reads the current row and gives its figures to CalculaValorItem, which holds the formulas.
 * Results gather in the F totals, which are written to the advance record once the walk is over.
 * Supporting data comes through Ler, one value per call.
 */
#include "tributacao/TOtr_NotaFiscalAntecipacaoSTCalculo.h"

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseSistema.h"
#include "TField.h"
#include "TPZ_Numeric.h"
#include "tributacao/TOtr_ProdutoSubstituicaoTributariaSet.h"
#include "tributacao/T_ProdutoFiscal.h"
#include "uT_TipoComumException.h"
#include "enums/TCadRegimeApuracaoICMS.h"

namespace {

// One value of a read with bound parameters, in a read-only transaction of the
// calculator's database: Null when there is no row.
Variant Ler(TAbsDataBase *pBase, const QString &pSQL, const std::vector<std::pair<QString, Variant>> &pParametros)
{
    // This transaction is separate from the calculator's own, so changes still uncommitted there
    // are not seen by these reads.
    TAbsTransactionReadOnly t(pBase);
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(pSQL);
    for (const auto &[n, v] : pParametros)
        q.ParamByName(n).SetValue(v);
    q.Open();
    // The value is taken out before the query closes. Only the first column of the first row
    // counts.
    const Variant l = q.Eof() ? Variant::Null() : q.Field(0).AsVariant();
    q.Close();
    t.Commit();
    return l;
}

// A null field counts as 0, so sums and products need no null tests. The name must be that of an
// existing field of the entity.
double Numero(TBaseSistema *e, const char *c)
{
    TField *f = e->Campo(QLatin1String(c));
    return f->IsNull() ? 0 : f->AsFloat();
}

// Among several addresses of type 0 the one with the lowest ID gives the state.
const QString kUF = QStringLiteral(
    "select first 1 UF from CADASTRO_ENDERECO where FK_CADASTRO = :C and TIPO_ENDERECO = 0 order by ID");

}  // namespace

TOtr_NotaFiscalAntecipacaoSTCalculo::TOtr_NotaFiscalAntecipacaoSTCalculo(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
{
    FProdutoSubstituicaoTributariaSet = TBase::Create<TOtr_ProdutoSubstituicaoTributariaSet>(this);
}

// No field is offered under any name; results are read through the getters.
TField *TOtr_NotaFiscalAntecipacaoSTCalculo::Campo(const QString &)
{
    return nullptr;
}

// The column name goes into the statement text because a name cannot be bound as a parameter, so
// callers must pass fixed column names. The row must match the product's fiscal classification and
// be in force today: a revocation dated today already excludes it, while an effect date of today
// admits it. A null date sets no limit.
Variant TOtr_NotaFiscalAntecipacaoSTCalculo::BaseLegal(const QString &pColuna, qint32 pBaseLegal, qint32 pProduto)
{
    return Ler(Transaction()->AbsDataBase(),
               QStringLiteral("select first 1 C.%1 from BASE_LEGAL_DESCRICAO_CF C "
                              "join BASE_LEGAL_DESCRICAO B on (C.FK_BASE_LEGAL_DESCRICAO = B.ID) "
                              "join PRODUTO P on (P.FK_CLASSIFICACAO_FISCAL = C.FK_CLASSIFICACAO_FISCAL and P.ID = :P) "
                              "where B.ID = :B and (C.DATA_REVOGADO > current_date or C.DATA_REVOGADO is null) "
                              "and (C.DATA_EFEITO <= current_date or C.DATA_EFEITO is null)")
                   .arg(pColuna),
               {{QStringLiteral("P"), Variant(pProduto)}, {QStringLiteral("B"), Variant(pBaseLegal)}});
}

// False means there is no advance to compute: the invoice has no supplier, or both parties are in
// the same state. CalculaItemAntecipacao relies on the company, supplier and state fields filled
// here.
bool TOtr_NotaFiscalAntecipacaoSTCalculo::PreparaDadosAntecipacao()
{
    TField *lFornecedor = NotaFiscal->Campo(QStringLiteral("FK_CADASTRO"));
    if (lFornecedor->IsNull())
        return false;
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    FEmpresaId = NotaFiscal->Campo(QStringLiteral("FK_EMPRESA"))->AsInteger();
    FFornecedorId = lFornecedor->AsInteger();
    FEmpresaUF = VarToStr(Ler(lBase, kUF, {{QStringLiteral("C"), Variant(FEmpresaId)}})).trimmed();
    FFornecedorUF = VarToStr(Ler(lBase, kUF, {{QStringLiteral("C"), Variant(FFornecedorId)}})).trimmed();
    const Variant lContribuinte = Ler(lBase, QStringLiteral("select CONTRIBUINTE_ICMS from CADASTRO where ID = :C"),
                                      {{QStringLiteral("C"), Variant(FFornecedorId)}});
    // Only a stored 9 makes the supplier a non-contributor; a missing value counts as a
    // contributor.
    FFornecedorContrICMS = lContribuinte.IsNull() || lContribuinte.AsInteger() != 9;
    return FEmpresaUF != FFornecedorUF;
}

void TOtr_NotaFiscalAntecipacaoSTCalculo::Execute()
{
    if (!NotaFiscal || !NotaFiscalItem || !NotaFiscalAntecipacaoST)
        throw TExceptionErroInterno(QStringLiteral("Falha na atribuição!"));
    // Cleared before the early return, so a second run does not add to the first and the getters
    // give 0 when no advance applies.
    FBaseCalculoOpSubsequente = FICMSSubsequente = FValorAntecipado = FValorRecolhido = 0;
    if (!PreparaDadosAntecipacao())
        return;
    TAbsDtSet *d = NotaFiscalItem->DtSet();
    // The loop moves the shared cursor of NotaFiscalItem, and the item calculation reads whichever
    // row it stands on. Rounding to cents decides who is skipped: an ST value of 0.004 becomes
    // 0.00 and the item is computed, while 0.01 leaves it out.
    for (d->First(); !d->Eof(); d->Next())
        if (TPZ_Numeric::Arredondar(Numero(NotaFiscalItem, "SUBS_TRIB_VALOR"), 2, true) <= 0)
            CalculaItemAntecipacao();

    TAbsDtSet *a = NotaFiscalAntecipacaoST->DtSet();
    // A record already being edited or inserted is used as it is, so pending changes stay in the
    // same edit.
    if (a->State() != dsEdit && a->State() != dsInsert)
        NotaFiscalAntecipacaoST->Editar();
    NotaFiscalAntecipacaoST->Campo(QStringLiteral("BASE_CALC_OPERACAO_SUBSEQUENTE"))->SetAsFloat(FBaseCalculoOpSubsequente);
    NotaFiscalAntecipacaoST->Campo(QStringLiteral("ICMS_SUBSEQUENTE"))->SetAsFloat(FICMSSubsequente);
    NotaFiscalAntecipacaoST->Campo(QStringLiteral("VALOR_ANTECIPADO"))->SetAsFloat(FValorAntecipado);
    NotaFiscalAntecipacaoST->Campo(QStringLiteral("VALOR_RECOLHIDO"))->SetAsFloat(FValorRecolhido);
    NotaFiscal->SendToDB();
}

void TOtr_NotaFiscalAntecipacaoSTCalculo::CalculaItemAntecipacao()
{
    TBaseSistema *i = NotaFiscalItem;
    const qint32 lProduto = i->Campo(QStringLiteral("FK_PRODUTO"))->AsInteger();
    const double lQtde = Numero(i, "QUANTIDADE");
    const double lTotal = Numero(i, "TOTAL_ITEM");
    const double lIPI = Numero(i, "IPI_VALOR");
    double lICMS = Numero(i, "ICMS_PERCENTUAL");
    const double lICMSRed = Numero(i, "ICMS_REDUCAO");
    // Charges less discount, so the result may be negative: 30 + 10 + 5 - 60 gives -15.
    const double lAcrescimos =
        Numero(i, "FRETE_VALOR") + Numero(i, "SEGURO_VALOR") + Numero(i, "ACRESCIMO_VALOR") - Numero(i, "DESCONTO_VALOR");

    // Only an item with rate 0 from a Simples Nacional or MEI supplier gets the interstate rate.
    // If the table has no rate for the two states, 0 stays.
    if (lICMS == 0) {
        TAbsDataBase *lBase = Transaction()->AbsDataBase();
        const Variant lRegime = Ler(lBase, QStringLiteral("select REGIME_APURACAO_ICMS from CADASTRO where ID = :C"),
                                    {{QStringLiteral("C"), Variant(FFornecedorId)}});
        const int r = lRegime.IsNull() ? 0 : lRegime.AsInteger();
        if (r == CadRegICMS_SIMPLES_NACIONAL || r == CadRegICMS_Mei) {
            // The rate the supplier's state charges on goods sent to the buyer's.
            const Variant lInter = Ler(lBase,
                                       QStringLiteral("select first 1 ICMS_ALIQUOTA from SYS_ICMS_INTERESTADUAL "
                                                      "where UF_ORIGEM = :O and UF_DESTINO = :D"),
                                       {{QStringLiteral("O"), Variant(FFornecedorUF)}, {QStringLiteral("D"), Variant(FEmpresaUF)}});
            if (!lInter.IsNull())
                lICMS = lInter.AsDouble();
        }
    }

    const TProdutoFiscalDetalhe lFiscal = T_ProdutoFiscal::GetDadosProdutoFiscal(lProduto, FEmpresaId);
    // The margin starts at 0, which makes CalculaValorItem derive it from the product's legal
    // basis.
    double lAntecipado = 0, lRecolhido = 0, lBaseSub = 0, lICMSSub = 0, lIVA = 0;
    qint32 lBaseLegal = 0;
    CalculaValorItem(lProduto, lQtde, lTotal, lAcrescimos, lICMS, lICMSRed, FEmpresaUF, lAntecipado, lRecolhido, lBaseSub,
                     lICMSSub, lIVA, lIPI, lFiscal, lBaseLegal);
    // A quantity of 0 has no value per unit: nothing is stored for it.
    if (lQtde != 0)
        FProdutoSubstituicaoTributariaSet->Execute(lProduto, lFiscal.FK_ProdutoFiscalGrupo, lBaseSub / lQtde,
                                                   lRecolhido / lQtde);
    // The totals add the unrounded amounts of the whole item, also when the quantity is 0 and no
    // unit value was stored.
    FBaseCalculoOpSubsequente += lBaseSub;
    FICMSSubsequente += lICMSSub;
    FValorAntecipado += lAntecipado;
    FValorRecolhido += lRecolhido;
}

// Worked case: goods 1000, charges 50, IPI 50, margin 40, purchase rate 12, internal rate 18, no
// reductions. The base is 1100 * 1.4 = 1540 and its ICMS 277.20; the purchase's own ICMS is 1050 *
// 0.12 = 126, which leaves 151.20 in pValorRecolhido and 126 in pValorAntecipado.
void TOtr_NotaFiscalAntecipacaoSTCalculo::CalculaValorItem(
    qint32 pProdutoId, double, double pProdutoTt, double pAcresimosTt, double pNtItICMS, double pNtItICMSRed,
    const QString &pEmpresaUF, double &pValorAntecipado, double &pValorRecolhido, double &pBaseCalculoOpSubsequente,
    double &pICMSSubsequente, double &pIVA_ANT_ALIQ, double pValorIPI, const TProdutoFiscalDetalhe &pProdutoDetalhe,
    qint32 &pBaseLegalID)
{
    // pIVA_ANT_ALIQ is not cleared with the other outputs, because it is also an input read just
    // below.
    pValorAntecipado = pValorRecolhido = pBaseCalculoOpSubsequente = pICMSSubsequente = 0;
    pBaseLegalID = 0;
    qint32 B = 0;
    double lIVA = 0;
    if (TPZ_Numeric::Arredondar(pIVA_ANT_ALIQ, 2, true) > 0) {
        lIVA = pIVA_ANT_ALIQ;
    } else {
        // A product without an internal legal basis ends here with all amounts at 0 and no error.
        B = pProdutoDetalhe.FK_BaseLegalDescInterno;
        if (B == 0)
            return;
        const Variant lOriginal = BaseLegal(QStringLiteral("NEW_IVA_ORIGINAL"), B, pProdutoId);
        const Variant lInterna = BaseLegal(QStringLiteral("ALIQUOTA_INTERNA"), B, pProdutoId);
        if (lOriginal.IsNull() || lInterna.IsNull())
            throw TExceptionValidacao(
                QStringLiteral("Informe na base legal interna do produto %1 o IVA de antecipação!").arg(pProdutoId));
        // Raises the margin to make up for the gap between the two rates. With margin 40, purchase
        // rate 12 and internal rate 18: 140 * (88 / 82) - 100 = 50.24. Equal rates leave it at 40.
        lIVA = (100 + lOriginal.AsDouble()) * ((100 - pNtItICMS) / (100 - lInterna.AsDouble())) - 100;
    }
    if (pProdutoDetalhe.FK_ICMS == 0)
        throw TExceptionValidacao(QStringLiteral("Informe no cadastro do produto %1 o ICMS do mesmo!").arg(pProdutoId));
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    const std::vector<std::pair<QString, Variant>> lChave{{QStringLiteral("I"), Variant(pProdutoDetalhe.FK_ICMS)},
                                                          {QStringLiteral("U"), Variant(pEmpresaUF)}};
    const Variant lPercentual =
        Ler(lBase, QStringLiteral("select first 1 ICMS_PERCENTUAL from ICMS_UF where FK_ICMS = :I and UF = :U"), lChave);
    // A missing rate for the buyer's state is an error, whereas a stored 0 goes on to the fallback
    // below.
    if (lPercentual.IsNull())
        throw TExceptionValidacao(QStringLiteral("O ICMS do produto %1 não tem alíquota para %2!").arg(pProdutoId).arg(pEmpresaUF));
    double d = lPercentual.AsDouble();
    const double e = Ler(lBase, QStringLiteral("select first 1 ICMS_REDUCAO from ICMS_UF where FK_ICMS = :I and UF = :U"),
                         lChave)
                         .AsDouble();
    if (d == 0) {
        const Variant lInterna = BaseLegal(QStringLiteral("ALIQUOTA_INTERNA"), B, pProdutoId);
        if (!lInterna.IsNull())
            d = lInterna.AsDouble();
    }
    // Hands back the margin really used, whether given or derived.
    pIVA_ANT_ALIQ = lIVA;
    pBaseLegalID = B;
    // IPI is part of this base but not of the purchase's own ICMS below.
    pBaseCalculoOpSubsequente = (pProdutoTt + pAcresimosTt + pValorIPI) * (lIVA / 100 + 1);
    // The reduction lowers the rate, not the base: 18 with a reduction of 10 works as 16.2.
    pICMSSubsequente = pBaseCalculoOpSubsequente * (d * (1 - e / 100) / 100);
    const double lProprio = (pProdutoTt + pAcresimosTt) * (pNtItICMS * (1 - pNtItICMSRed / 100) / 100);
    // There is no floor at 0: the result is negative when the purchase's own ICMS exceeds that of
    // the later operations.
    pValorRecolhido = pICMSSubsequente - lProprio;
    pValorAntecipado = pICMSSubsequente - pValorRecolhido;
}

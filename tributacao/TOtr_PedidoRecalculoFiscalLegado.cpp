/*
 * Recalculates the tax figures of stored orders and of in-memory item lists by letting the
 * database's own invoice procedure do the arithmetic on staged rows. Two transactions run side by
 * side: the main one holds what must last in the order, the temporary one holds the staged
 * invoice. Execute and Calcular share one path: decide whether ST applies, insert a header, insert
 * its items, run the procedure, then read the computed rows back. The statements and both
 * transactions are members, so each entry point takes the same mutex before using them. A row of
 * build settings decides which columns and rules take part.
 */
#include "tributacao/TOtr_PedidoRecalculoFiscalLegado.h"

#include <QRandomGenerator>

#include "Auxiliares.h"
#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TCacheTBase.h"
#include "TPZ_Numeric.h"
#include "TPZ_Validacao.h"
#include "tributacao/TUnidadeTributaria.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/TSysCfgGlobals.h"
#include "tributacao/T_ProdutoFiscal.h"
#include "uT_TipoComumException.h"
#include "enums/TModalidadeICMSST.h"

namespace {

// A function-local static is built on first use, so a registration made during static
// initialisation finds it ready. There is one slot for the whole program, shared by every instance
// and build class.
TOtr_PedidoRecalculoFiscalNotaTemporaria::TDescontoGrade &DescontoGrade()
{
    static TOtr_PedidoRecalculoFiscalNotaTemporaria::TDescontoGrade l;
    return l;
}

// The kinds whose items the item calculation computes (no quotes).
constexpr TTipoPedidoTipos kTiposCalculados = TipoPedidoTipos(
    {TpPedTp_Venda, TpPedTp_Complementar, TpPedTp_Transferencia, TpPedTp_Remessa, TpPedTp_Importacao});

// Tests one bit of the set: a kind with ordinal 3 checks mask 8. The range check comes first
// because a shift by a negative or too large count is undefined; a kind outside 0 to 31 counts as
// not in the set.
bool TemTipo(TTipoPedidoTipos pTipos, TTipoPedidoTipo pTipo)
{
    return int(pTipo) >= 0 && int(pTipo) < 32 && (pTipos & (TTipoPedidoTipos(1) << int(pTipo))) != 0;
}

}  // namespace

// Replaces whatever was registered before. Passing an empty function switches the step off again,
// since Execute tests the slot before calling it.
void TOtr_PedidoRecalculoFiscalNotaTemporaria::SetDescontoGrade(TDescontoGrade pDesconto)
{
    DescontoGrade() = std::move(pDesconto);
}

TOtr_PedidoRecalculoFiscalNotaTemporaria::TOtr_PedidoRecalculoFiscalNotaTemporaria(
    TBaseOwner AOwner, TAbsDataBase *pBase, const TRecursosBuildPedido &pRecursos)
    : TOtr_PedidoRecalculoFiscalBase(AOwner, pBase), FRecursos(pRecursos)
{
    // The database is taken from the transaction and not from pBase, which the build classes let
    // default to null.
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    // A second transaction on the same database, so that rolling back the staged invoice leaves
    // the order updates in the main one untouched. FSQLTemp is bound to this one, while the two
    // Principal statements are bound to the main one.
    FTransactionTemp.reset(lBase->GetNewAbsTransaction());
    FSQLTemp = std::make_unique<TAbsSQL>(FTransactionTemp.get());
    FQryPrincipal = std::make_unique<TAbsQuery>(Transaction());
    FSQLPrincipal = std::make_unique<TAbsSQL>(Transaction());
    // Builds below 1200 use other date column names in NOTA_FISCAL and have the invoice purpose
    // replaced by 0; InserirNota and Execute both test this number.
    FBuildBD = TCacheTBase::DaBase(lBase)->GetBuildBD();
    // Read once per instance, so a later change to the parameter is seen only by a newly created
    // object. Where the build does not read it the flag stays false, and Execute does not depend
    // on it.
    if (FRecursos.IPIPessoaFisica)
        FCalculaIPIPessoaFisica =
            VarToStr(lBase->GetLookup(Variant(1), S("ID"), S("PARAMETROS"), S("CALCULA_IPI_PESSOA_FISICA"))) ==
            QLatin1String("S");
}

// The statements are released before the transactions they work in. An exception leaving a
// destructor would end the program, so a failing rollback is swallowed here.
TOtr_PedidoRecalculoFiscalNotaTemporaria::~TOtr_PedidoRecalculoFiscalNotaTemporaria()
{
    FSQLTemp.reset();
    FQryPrincipal.reset();
    FSQLPrincipal.reset();
    try {
        RollbackTemporaria();
    } catch (...) {
    }
}

void TOtr_PedidoRecalculoFiscalNotaTemporaria::RollbackTemporaria()
{
    // The destructor has already released this statement when it calls, hence the null test.
    // Elsewhere the open cursor is closed before its transaction ends.
    if (FSQLTemp)
        FSQLTemp->Close();
    // Repeats until no transaction is active, so a call with none started simply falls through.
    while (FTransactionTemp->InTransaction())
        FTransactionTemp->Rollback();
}

// Runs in the temporary transaction, which both callers start first. An empty PARAMETROS gives 0,
// and then any customer with a nonzero id counts as different from the default one.
qint32 TOtr_PedidoRecalculoFiscalNotaTemporaria::ClientePadrao()
{
    FSQLTemp->Close();
    FSQLTemp->SQL().SetText(S("select first 1 FK_CLIENTE from PARAMETROS order by ID"));
    FSQLTemp->ExecQuery();
    const qint32 l = FSQLTemp->Eof() ? 0 : FSQLTemp->FieldByName(S("FK_CLIENTE")).AsInteger();
    FSQLTemp->Close();
    return l;
}

// Decides whether the order type calls for the staged invoice at all. The type's own flag counts
// only while the general sales setting is on; the shipment rule is applied afterwards and
// overrides both. For example, with the setting off, a sale type flagged 'S' gives false, but a
// shipment type with REMESSA_CALCULA_ST 'S' gives true in builds that have the rule.
bool TOtr_PedidoRecalculoFiscalNotaTemporaria::CalculaST(qint32 pTipoPedidoId)
{
    FSQLTemp->Close();
    FSQLTemp->SQL().SetText(S("select TIPO, CALCULA_ICMS_SUBS_TRIB, REMESSA_CALCULA_ST from TIPO_PEDIDO where ID = :ID"));
    FSQLTemp->ParamByName(S("ID")).SetAsInteger(pTipoPedidoId);
    FSQLTemp->ExecQuery();
    // Both start as false, so an order type that is not found means no ST.
    bool lST = false, lRemessa = false;
    if (!FSQLTemp->Eof()) {
        lST = FSQLTemp->FieldByName(S("CALCULA_ICMS_SUBS_TRIB")).AsString() == QLatin1String("S");
        lRemessa = FSQLTemp->FieldByName(S("TIPO")).AsInteger() == TpPedTp_Remessa &&
                   FSQLTemp->FieldByName(S("REMESSA_CALCULA_ST")).AsString() == QLatin1String("S");
    }
    FSQLTemp->Close();
    if (lST && !GSysCfg()->Geral()->Venda()->PedidoSubstituicaoTributaria)
        lST = false;
    // Must stay after the settings test above, or that test would cancel the forced shipment case.
    if (FRecursos.RemessaCalculaST && lRemessa)
        lST = true;
    return lST;
}

// Stages the invoice header. Execute passes the current time, the order's purpose and an address
// value; Calcular has no order behind it and passes null, 0 and null.
void TOtr_PedidoRecalculoFiscalNotaTemporaria::InserirNota(qint32 pNtId, qint32 pEmpresa, qint32 pCadastro,
                                                           qint32 pTipoPedido, const Variant &pSaida,
                                                           qint32 pFinalidade, const Variant &pEnderecoEntrega)
{
    const bool lAntiga = FBuildBD < 1200;
    // This list and lParametros are matched by position in the insert, so a column added to one
    // needs its parameter at the same place in the other. The build steps below append to both in
    // pairs.
    QStringList lColunas{S("ID"), S("FK_EMPRESA"), S("FK_TIPO_PEDIDO"), S("FK_CADASTRO"),
                         lAntiga ? S("DATA_EMISSAO") : S("DATA_HORA_EMISSAO"),
                         lAntiga ? S("DATA_SAIDA_ENTRADA") : S("DATA_HORA_SAIDA_ENTRADA"), S("SERIE"),
                         S("OPERACAO_FINALIDADE"), S("MODELO_DOC_FISCAL")};
    QStringList lParametros{S("NtId"), S("EmpresaId"), S("TipoPedidoId"), S("CadastroId"), S("DtEmissao"),
                            S("DtSaida"), S("SERIE"), S("OPERACAO_FINALIDADE"), S("MODELO_DOC_FISCAL")};
    if (FRecursos.ColunasNota >= 1) {
        lColunas << S("EMISSAO_TIPO") << S("ENTRADA_SAIDA");
        lParametros << S("EMISSAO_TIPO") << S("ENTRADA_SAIDA");
    }
    if (FRecursos.ColunasNota >= 2) {
        lColunas << S("NOTA_FISCAL_ENDERECO_ENTREGA");
        lParametros << S("NOTA_FISCAL_ENDERECO_ENTREGA");
    }
    // The names are kept bare until here; the colon turns each one into an SQL parameter, so NtId
    // becomes :NtId. ParamByName later uses the name without it.
    for (QString &p : lParametros)
        p.prepend(QLatin1Char(':'));
    FSQLTemp->Close();
    FSQLTemp->SQL().SetText(S("insert into NOTA_FISCAL (%1) values (%2)").arg(lColunas.join(S(", ")), lParametros.join(S(", "))));
    FSQLTemp->ParamByName(S("NtId")).SetAsInteger(pNtId);
    FSQLTemp->ParamByName(S("EmpresaId")).SetAsInteger(pEmpresa);
    FSQLTemp->ParamByName(S("TipoPedidoId")).SetAsInteger(pTipoPedido);
    FSQLTemp->ParamByName(S("CadastroId")).SetAsInteger(pCadastro);
    FSQLTemp->ParamByName(S("DtEmissao")).SetAsDateTime(Now());
    FSQLTemp->ParamByName(S("DtSaida")).SetValue(pSaida);
    FSQLTemp->ParamByName(S("SERIE")).SetAsString(S("TTT"));
    // Old builds get 0 whatever the caller passed, in line with the literal 0 that Execute selects
    // for them.
    FSQLTemp->ParamByName(S("OPERACAO_FINALIDADE")).SetAsInteger(lAntiga ? 0 : pFinalidade);
    FSQLTemp->ParamByName(S("MODELO_DOC_FISCAL")).SetAsInteger(24);
    if (FRecursos.ColunasNota >= 1) {
        FSQLTemp->ParamByName(S("EMISSAO_TIPO")).SetAsInteger(0);
        FSQLTemp->ParamByName(S("ENTRADA_SAIDA")).SetAsString(S("S"));
    }
    if (FRecursos.ColunasNota >= 2)
        FSQLTemp->ParamByName(S("NOTA_FISCAL_ENDERECO_ENTREGA")).SetValue(pEnderecoEntrega);
    FSQLTemp->ExecSQL();
    FSQLTemp->Close();
}

// Stages one item under the given header. The header row has to be inserted first, because the
// item refers to it through FK_NOTA_FISCAL.
void TOtr_PedidoRecalculoFiscalNotaTemporaria::InserirItem(qint32 pNtId, const TItemTemporario &pItem)
{
    TUnidadeTributaria::TValores lTrib;
    // The unit lookup uses the same statement object as the insert, so it is finished and closed
    // before the insert text is set.
    if (FRecursos.UnidadeTributaria) {
        FSQLTemp->Close();
        FSQLTemp->SQL().SetText(TUnidadeTributaria::Select());
        FSQLTemp->ParamByName(S("P")).SetAsInteger(pItem.Produto);
        FSQLTemp->ExecQuery();
        // When the product query finds no row, this default-constructed value goes to the
        // converter as it is.
        TUnidadeTributaria::TLinha lLinha;
        if (!FSQLTemp->Eof()) {
            const auto F = [this](const char *c) { return FSQLTemp->FieldByName(S(c)).AsVariant(); };
            lLinha = TUnidadeTributaria::Linha(F("ID"), F("UTILIZA"), F("EAN"), F("FATOR_CONVERSAO_TIPO"),
                                               F("FATOR_CONVERSAO"), F("UNIDADE"));
        }
        FSQLTemp->Close();
        // The prefix naming the sequence and product is passed as a callable, so its text is built
        // only if the converter asks for it.
        lTrib = TUnidadeTributaria::Converter(lLinha, pItem.Qtde, pItem.Unitario, [&] {
            return S("Sequencia: %1 - ID: %2 - ").arg(pItem.Sequencia).arg(pItem.Produto);
        });
    }
    QString lColunas = S("ID, TIPO, SEQUENCIA, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, IPI_PERCENTUAL, "
                         "DESCONTO_PERCENTUAL, DESCONTO_VALOR, ACRESCIMO_PERCENTUAL, ACRESCIMO_VALOR, FRETE_VALOR, "
                         "SEGURO_VALOR, INFORMACOES_ADICIONAIS");
    QString lValores = S(":ID, :TIPO, :SEQUENCIA, :NtId, :FK_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO, :IPI_PERCENTUAL, "
                         ":DESCONTO_PERCENTUAL, :DESCONTO_VALOR, :ACRESCIMO_PERCENTUAL, :ACRESCIMO_VALOR, :FRETE_VALOR, "
                         ":SEGURO_VALOR, :INFORMACOES_ADICIONAIS");
    // These four columns and their parameter values further down depend on the same flag; changing
    // one place without the other would leave a parameter unset or unknown.
    if (FRecursos.UnidadeTributaria) {
        lColunas += S(", FK_UNIDADE_TRIB, TRIB_QUANTIDADE, TRIB_VALOR_UNIT, TRIB_EAN");
        lValores += S(", :FK_UNIDADE_TRIB, :TRIB_QUANTIDADE, :TRIB_VALOR_UNIT, :TRIB_EAN");
    }
    FSQLTemp->SQL().SetText(S("insert into NOTA_FISCAL_ITEM (%1) values (%2)").arg(lColunas, lValores));
    FSQLTemp->ParamByName(S("ID")).SetAsInteger(pItem.Id);
    FSQLTemp->ParamByName(S("TIPO")).SetAsInteger(0);
    FSQLTemp->ParamByName(S("SEQUENCIA")).SetAsInteger(pItem.Sequencia);
    FSQLTemp->ParamByName(S("NtId")).SetAsInteger(pNtId);
    FSQLTemp->ParamByName(S("FK_PRODUTO")).SetAsInteger(pItem.Produto);
    FSQLTemp->ParamByName(S("QUANTIDADE")).SetAsFloat(pItem.Qtde);
    FSQLTemp->ParamByName(S("VALOR_UNITARIO")).SetAsFloat(pItem.Unitario);
    // Set as a Variant so that a null rate reaches the row as null and not as 0; Execute relies on
    // this for customers who get no IPI.
    FSQLTemp->ParamByName(S("IPI_PERCENTUAL")).SetValue(pItem.IPIPercentual);
    FSQLTemp->ParamByName(S("DESCONTO_PERCENTUAL")).SetAsFloat(pItem.DescontoPerc);
    FSQLTemp->ParamByName(S("DESCONTO_VALOR")).SetAsFloat(pItem.DescontoValor);
    FSQLTemp->ParamByName(S("ACRESCIMO_PERCENTUAL")).SetAsFloat(pItem.AcrescimoPerc);
    FSQLTemp->ParamByName(S("ACRESCIMO_VALOR")).SetAsFloat(pItem.AcrescimoValor);
    FSQLTemp->ParamByName(S("FRETE_VALOR")).SetAsFloat(pItem.Frete);
    FSQLTemp->ParamByName(S("SEGURO_VALOR")).SetAsFloat(pItem.Seguro);
    FSQLTemp->ParamByName(S("INFORMACOES_ADICIONAIS")).SetAsString(S("CALCULO_ST_PEDIDO"));
    if (FRecursos.UnidadeTributaria) {
        FSQLTemp->ParamByName(S("FK_UNIDADE_TRIB")).SetValue(lTrib.Unidade);
        // The converted quantity and price are optional values, and a missing one is stored as 0.
        FSQLTemp->ParamByName(S("TRIB_QUANTIDADE")).SetAsFloat(lTrib.Quantidade.value_or(0));
        FSQLTemp->ParamByName(S("TRIB_VALOR_UNIT")).SetAsFloat(lTrib.ValorUnitario.value_or(0));
        FSQLTemp->ParamByName(S("TRIB_EAN")).SetAsString(lTrib.Ean);
    }
    FSQLTemp->ExecSQL();
    FSQLTemp->Close();
}

// Runs the invoice procedure and then leaves FSQLTemp open on the computed items. The caller walks
// the rows and closes it, and must not run another statement through FSQLTemp meanwhile, as that
// would lose the cursor. Both steps share the temporary transaction, so the select sees what the
// procedure wrote.
void TOtr_PedidoRecalculoFiscalNotaTemporaria::CalcularNota(qint32 pNtId)
{
    FSQLTemp->Close();
    FSQLTemp->SQL().SetText(S("execute procedure NOTA_FISCAL_EXECUTE(:NtId)"));
    FSQLTemp->ParamByName(S("NtId")).SetAsInteger(pNtId);
    FSQLTemp->ExecSQL();
    FSQLTemp->Close();
    FSQLTemp->SQL().SetText(S("select * from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = :NtId"));
    FSQLTemp->ParamByName(S("NtId")).SetAsInteger(pNtId);
    FSQLTemp->ExecQuery();
}

// Returns false only for a kind outside TiposRecalculados; an order skipped because of its status
// still gives true. Failures roll back both transactions and reach the caller as exceptions of
// their original type.
bool TOtr_PedidoRecalculoFiscalNotaTemporaria::Execute(qint32 pPedido, TTipoPedidoTipo pTipoPedido)
{
    TOtr_PedidoRecalculoFiscalBase::Execute(pPedido, pTipoPedido);
    if (!TemTipo(TiposRecalculados, pTipoPedido))
        return false;
    // The mutex is not recursive and stays held while the registered discount function runs, so
    // that function must not call back into Execute, ExecutePedido or Calcular on the same object.
    std::lock_guard<std::mutex> lTrava(FCritical);

    // The discounts are committed in a transaction of their own before the order is read, so the
    // item query below sees them. They therefore remain even if the recalculation fails afterwards
    // or the status check ends it early.
    if (FRecursos.DescontoGrade && DescontoGrade()) {
        Transaction()->StartTransaction();
        try {
            DescontoGrade()(pPedido, Transaction());
            Transaction()->Commit();
        } catch (...) {
            Transaction()->Rollback();
            throw;
        }
    }

    Transaction()->StartTransaction();
    FTransactionTemp->StartTransaction();
    try {
        const qint32 lClientePadrao = ClientePadrao();
        FQryPrincipal->Close();
        // The customer join is added only where the build needs FISICA_JURIDICA. Old builds select
        // a literal 0 under the name FINALIDADE_NFE, so the reading code below is the same for all
        // of them.
        FQryPrincipal->SQL().SetText(
            S("select P.ID, P.FK_EMPRESA, P.FK_TIPO_PEDIDO, P.FK_CADASTRO, %1 P.STATUS, %2 "
              "from PEDIDO P %3 where P.ID = :PEDIDO")
                .arg(FRecursos.CabecalhoComCadastro ? S("C.FISICA_JURIDICA,") : QString(),
                     FBuildBD < 1200 ? S("0 FINALIDADE_NFE") : S("P.FINALIDADE_NFE"),
                     FRecursos.CabecalhoComCadastro ? S("left join CADASTRO C on (C.ID = P.FK_CADASTRO)") : QString()));
        FQryPrincipal->ParamByName(S("PEDIDO")).SetAsInteger(pPedido);
        FQryPrincipal->Open();
        // Thrown inside the try block, so the handler closes the statements and rolls back both
        // transactions before the caller sees it.
        if (FQryPrincipal->Eof())
            throw TExceptionValidacao(S("O Pedido: %1 não existe!").arg(pPedido));
        const qint32 lEmpresa = FQryPrincipal->FieldByName(S("FK_EMPRESA")).AsInteger();
        const qint32 lTipoPedido = FQryPrincipal->FieldByName(S("FK_TIPO_PEDIDO")).AsInteger();
        const qint32 lCadastro = FQryPrincipal->FieldByName(S("FK_CADASTRO")).AsInteger();
        const int lStatus = FQryPrincipal->FieldByName(S("STATUS")).AsInteger();
        const qint32 lFinalidade = FQryPrincipal->FieldByName(S("FINALIDADE_NFE")).AsInteger();
        const QString lPessoa =
            FRecursos.CabecalhoComCadastro ? FQryPrincipal->FieldByName(S("FISICA_JURIDICA")).AsString() : QString();
        // The header values are already in locals, which frees the query object for the item
        // select.
        FQryPrincipal->Close();

        // Only status 0 and 1 are recalculated. With any other the order gets neither tax figures
        // nor a number, and the recalculation procedure does not run.
        if (lStatus != 0 && lStatus != 1) {
            Transaction()->Commit();
            RollbackTemporaria();
            return true;
        }

        // The default customer and types without ST skip the staging only; numbering and the final
        // procedure still run for them.
        if (lCadastro != lClientePadrao && CalculaST(lTipoPedido)) {
            // The sign ties staged rows to real ones: order 1500 becomes invoice -1500 and order
            // item 37 becomes item -37. Negating again on the way back gives the row to update, so
            // no mapping table is needed.
            const qint32 lNtId = -pPedido;
            Variant lEndereco(1);
            const QString lFisica = VarToStr(Transaction()->AbsDataBase()->GetLookup(
                Variant(lCadastro), S("ID"), S("CADASTRO"), S("FISICA_JURIDICA")));
            // The address value stays 1 unless the customer is of kind 'F' and the build has the
            // column; then the company's setting replaces it.
            if (FRecursos.ColunasNota >= 2 && lFisica == QLatin1String("F"))
                lEndereco = Variant(int(GSysCfg()->Empresa(lEmpresa)->Fiscal()->NotaFiscal()->EnderecoEntrega));
            InserirNota(lNtId, lEmpresa, lCadastro, lTipoPedido, Variant::FromDate(Now()), lFinalidade, lEndereco);

            // The percentages are derived from the amounts: 10 units at 5.00 with a discount of
            // 2.50 give 2.50 * 100 / 50 = 5. The iif returns 0 when the gross value is zero or
            // null, which avoids a division by zero.
            FQryPrincipal->SQL().SetText(
                S("select I.ID, I.SEQUENCIA, I.FK_PRODUTO, I.FK_PEDIDO, I.QUANTIDADE, I.VALOR_UNITARIO, "
                  "iif(coalesce(I.QUANTIDADE * I.VALOR_UNITARIO, 0) = 0, 0, "
                  "coalesce(I.VALOR_DESCONTO, 0) * 100 / (I.QUANTIDADE * I.VALOR_UNITARIO)) PERCENTUAL_DESCONTO, "
                  "I.VALOR_DESCONTO, iif(coalesce(I.QUANTIDADE * I.VALOR_UNITARIO, 0) = 0, 0, "
                  "coalesce(I.VALOR_ACRESCIMO, 0) * 100 / (I.QUANTIDADE * I.VALOR_UNITARIO)) PERCENTUAL_ACRESCIMO, "
                  "I.VALOR_ACRESCIMO, I.FRETE_VALOR, I.SEGURO_VALOR, I.PERCENTUAL_IPI, P.TIPO LKP_TIPO "
                  "from PEDIDO_ITEM I left join PRODUTO P on (P.ID = I.FK_PRODUTO) where I.FK_PEDIDO = :PEDIDO"));
            FQryPrincipal->ParamByName(S("PEDIDO")).SetAsInteger(pPedido);
            FQryPrincipal->Open();
            // All items are collected before any is staged, so the query is closed by the time the
            // product data is looked up and the inserts run.
            std::vector<TItemTemporario> lItens;
            for (; !FQryPrincipal->Eof(); FQryPrincipal->Next()) {
                auto f = [&](const char *c) { return FQryPrincipal->FieldByName(QLatin1String(c)).AsFloat(); };
                auto i = [&](const char *c) { return FQryPrincipal->FieldByName(QLatin1String(c)).AsInteger(); };
                if (i("LKP_TIPO") == 1)
                    continue;  // services carry no ST
                TItemTemporario t;
                t.Id = -i("ID");
                t.Sequencia = i("SEQUENCIA");
                t.Produto = i("FK_PRODUTO");
                t.Qtde = f("QUANTIDADE");
                t.Unitario = f("VALOR_UNITARIO");
                t.DescontoPerc = f("PERCENTUAL_DESCONTO");
                t.DescontoValor = f("VALOR_DESCONTO");
                t.AcrescimoPerc = f("PERCENTUAL_ACRESCIMO");
                t.AcrescimoValor = f("VALOR_ACRESCIMO");
                t.Frete = f("FRETE_VALOR");
                t.Seguro = f("SEGURO_VALOR");
                lItens.push_back(t);
            }
            FQryPrincipal->Close();
            // Where the build reads the parameter and it is not 'S', only a customer marked 'J'
            // gets the product's IPI rate. Any other value, including an empty one from an order
            // without a matching customer, sends null.
            const bool lComIPI = !FRecursos.IPIPessoaFisica || FCalculaIPIPessoaFisica || lPessoa == QLatin1String("J");
            for (TItemTemporario &t : lItens) {
                t.IPIPercentual = lComIPI ? Variant(T_ProdutoFiscal::GetDadosProdutoFiscal(t.Produto, lEmpresa).IPIPercentual)
                                          : Variant::Null();
                InserirItem(lNtId, t);
            }

            CalcularNota(lNtId);
            for (; !FSQLTemp->Eof(); FSQLTemp->Next()) {
                auto f = [&](const char *c) { return FSQLTemp->FieldByName(QLatin1String(c)).AsFloat(); };
                // The set clause is assembled from the same ColunasItem levels that guard the
                // parameters below; a column added here needs its value set under the same level.
                QStringList lSet{S("IVA_PERCENTUAL = :IVAPERCENTUAL"), S("SUBS_TRIB_BASE = :SUBSTRIBBASE"),
                                 S("SUBS_TRIB_VALOR = :SUBSTRIBVALOR")};
                if (FRecursos.ColunasItem >= 2)
                    lSet << S("FCP_ST_BASE = :FCP_ST_BASE") << S("FCP_ST_ALIQUOTA = :FCP_ST_ALIQUOTA")
                         << S("FCP_ST_VALOR = :FCP_ST_VALOR");
                if (FRecursos.ColunasItem >= 1)
                    lSet << S("SUBS_TRIB_TIPO = :SUBS_TRIB_TIPO") << S("SUBS_TRIB_PAUTA_VALOR = :SUBS_TRIB_PAUTA_VALOR");
                lSet << S("VALOR_IPI = :VALOR_IPI");
                if (FRecursos.ColunasItem >= 2)
                    lSet << S("PERCENTUAL_IPI = :PERCENTUAL_IPI");
                FSQLPrincipal->Close();
                FSQLPrincipal->SQL().SetText(S("update PEDIDO_ITEM set %1 where ID = :IDPEDIDOITEM").arg(lSet.join(S(", "))));
                FSQLPrincipal->Prepare();
                double lSTBase = f("SUBS_TRIB_BASE"), lSTValor = f("SUBS_TRIB_VALOR");
                double lFcpBase = f("FCP_ST_BASE"), lFcpAliq = f("FCP_ST_ALIQUOTA"), lFcpValor = f("FCP_ST_VALOR");
                if (FRecursos.ColunasItem >= 2) {
                    // A negative ST means none: the order keeps no negative base.
                    if (lSTValor < 0)
                        lSTBase = lSTValor = 0;
                    // FCP is judged apart from ST: with an ST value of -3 and an FCP value of 2,
                    // the ST base and value become 0 while the FCP figures are kept. One negative
                    // value clears its whole group, so no base remains without its tax.
                    if (lFcpValor < 0)
                        lFcpBase = lFcpAliq = lFcpValor = 0;
                }
                FSQLPrincipal->ParamByName(S("IVAPERCENTUAL")).SetAsFloat(f("IVA_PERCENTUAL"));
                FSQLPrincipal->ParamByName(S("SUBSTRIBBASE")).SetAsFloat(lSTBase);
                FSQLPrincipal->ParamByName(S("SUBSTRIBVALOR")).SetAsFloat(lSTValor);
                if (FRecursos.ColunasItem >= 2) {
                    FSQLPrincipal->ParamByName(S("FCP_ST_BASE")).SetAsFloat(lFcpBase);
                    FSQLPrincipal->ParamByName(S("FCP_ST_ALIQUOTA")).SetAsFloat(lFcpAliq);
                    FSQLPrincipal->ParamByName(S("FCP_ST_VALOR")).SetAsFloat(lFcpValor);
                    FSQLPrincipal->ParamByName(S("PERCENTUAL_IPI")).SetAsFloat(f("IPI_PERCENTUAL"));
                }
                if (FRecursos.ColunasItem >= 1) {
                    FSQLPrincipal->ParamByName(S("SUBS_TRIB_TIPO")).SetAsInteger(FSQLTemp->FieldByName(S("SUBS_TRIB_TIPO")).AsInteger());
                    FSQLPrincipal->ParamByName(S("SUBS_TRIB_PAUTA_VALOR")).SetAsFloat(f("SUBS_TRIB_PAUTA_VALOR"));
                }
                FSQLPrincipal->ParamByName(S("VALOR_IPI")).SetAsFloat(f("IPI_VALOR"));
                // Undoes the negation made when the item was staged: -37 updates order item 37.
                FSQLPrincipal->ParamByName(S("IDPEDIDOITEM")).SetAsInteger(-FSQLTemp->FieldByName(S("ID")).AsInteger());
                FSQLPrincipal->ExecSQL();
                FSQLPrincipal->Close();
            }
            FSQLTemp->Close();
        }

        FSQLPrincipal->Close();
        // Only an order whose number is null or blank gets one, so recalculating again keeps the
        // number it has.
        FSQLPrincipal->SQL().SetText(
            S("update PEDIDO set NRO_PEDIDO = (select RESULT from SP_GET_GENERATOR('GEN_PEDIDO_NRO')) "
              "where ID = :PEDIDO and (NRO_PEDIDO is null or trim(NRO_PEDIDO) = '')"));
        FSQLPrincipal->ParamByName(S("PEDIDO")).SetAsInteger(pPedido);
        FSQLPrincipal->ExecSQL();
        FSQLPrincipal->SQL().SetText(S("execute procedure SP_PEDIDO_RECALCULO_EXECUTE(:PEDIDO)"));
        FSQLPrincipal->ParamByName(S("PEDIDO")).SetAsInteger(pPedido);
        FSQLPrincipal->ExecSQL();
        FSQLPrincipal->Close();
        // Item figures, number and procedure results become permanent together; a failure before
        // this point leaves none of them.
        Transaction()->Commit();
        RollbackTemporaria();
    } catch (...) {
        FQryPrincipal->Close();
        FSQLPrincipal->Close();
        Transaction()->Rollback();
        RollbackTemporaria();
        throw;
    }
    return true;
}

// The short path: it only runs the final procedure, without staging an invoice, rewriting item
// taxes or numbering the order. Under the build flag, a quote returns false before the lock is
// taken; without the flag every kind goes through.
bool TOtr_PedidoRecalculoFiscalNotaTemporaria::ExecutePedido(qint32 pPedido, TTipoPedidoTipo pTipoPedido)
{
    TOtr_PedidoRecalculoFiscalBase::ExecutePedido(pPedido, pTipoPedido);
    if (FRecursos.ExecutePedidoSoCalculados && !TemTipo(kTiposCalculados, pTipoPedido))
        return false;
    std::lock_guard<std::mutex> lTrava(FCritical);
    Transaction()->StartTransaction();
    try {
        FSQLPrincipal->Close();
        FSQLPrincipal->SQL().SetText(S("execute procedure SP_PEDIDO_RECALCULO_EXECUTE(:PEDIDO)"));
        FSQLPrincipal->ParamByName(S("PEDIDO")).SetAsInteger(pPedido);
        FSQLPrincipal->ExecSQL();
        FSQLPrincipal->Close();
        Transaction()->Commit();
    } catch (const Exception &E) {
        FSQLPrincipal->Close();
        Transaction()->Rollback();
        // The database error is turned into a validation exception that keeps only the message,
        // whereas Execute rethrows the original.
        throw TExceptionValidacao(E.Message());
    }
    return true;
}

// Calculates for a list in memory and writes the results into the caller's items; the staged rows
// are rolled back on success and on failure alike. Items keep their incoming values when the kind
// is unknown or not recalculated, the customer is the default one, or the type has no ST.
void TOtr_PedidoRecalculoFiscalNotaTemporaria::Calcular(qint32 pEmpresa, qint32 pCadastro, qint32 pTipoPedido,
                                                        TFiscalItemLista &pProdutos)
{
    TOtr_PedidoRecalculoFiscalBase::Calcular(pEmpresa, pCadastro, pTipoPedido, pProdutos);
    const qint32 lNtId = -qint32(QRandomGenerator::global()->bounded(1000000));
    TTipoPedidoTipo lTipo = TpPedTp_Venda;
    if (!TipoDoTipoPedido(pTipoPedido, lTipo) || !TemTipo(TiposRecalculados, lTipo))
        return;
    std::lock_guard<std::mutex> lTrava(FCritical);
    FTransactionTemp->StartTransaction();
    try {
        if (pCadastro != ClientePadrao() && CalculaST(pTipoPedido)) {
            InserirNota(lNtId, pEmpresa, pCadastro, pTipoPedido, Variant::Null(), 0, Variant::Null());
            // Temporary items get ids of their own: the callers' identifications
            // may repeat and may be those of real invoice items.
            std::vector<std::pair<qint32, TFiscalItem *>> lInseridos;
            // Counts staged items only: for a product, a service and another product, the two
            // products get 1 and 2.
            int lSequencia = 0;
            for (TFiscalItem *p : pProdutos) {
                const Variant lTipoProduto = Transaction()->AbsDataBase()->GetLookup(
                    Variant(p->ProdutoId), S("ID"), S("PRODUTO"), S("TIPO"));
                if (lTipoProduto.AsInteger() == 1)
                    continue;
                TItemTemporario t;
                t.Id = -Transaction()->AbsDataBase()->GetAutoIncrement(S("GEN_NOTA_FISCAL_ITEM"), FTransactionTemp.get());
                t.Sequencia = ++lSequencia;
                t.Produto = p->ProdutoId;
                t.Qtde = p->Qtde;
                t.Unitario = p->ValorUnitario;
                t.DescontoPerc = p->DescontoPerc;
                t.DescontoValor = p->DescontoValor;
                t.AcrescimoPerc = p->AcrescimoPerc;
                t.AcrescimoValor = p->AcrescimoValor;
                t.Frete = p->FreteValor;
                t.Seguro = p->SeguroValor;
                // The product's rate goes in for every customer here, without the test on the
                // customer's kind that Execute makes.
                t.IPIPercentual = Variant(T_ProdutoFiscal::GetDadosProdutoFiscal(p->ProdutoId, pEmpresa).IPIPercentual);
                InserirItem(lNtId, t);
                // Remembers which caller's item each staged id stands for. The pointers are
                // borrowed from pProdutos, so the list has to stay unchanged until the results are
                // copied.
                lInseridos.emplace_back(t.Id, p);
            }
            CalcularNota(lNtId);
            for (; !FSQLTemp->Eof(); FSQLTemp->Next()) {
                auto f = [&](const char *c) { return FSQLTemp->FieldByName(QLatin1String(c)).AsFloat(); };
                const qint32 lId = FSQLTemp->FieldByName(S("ID")).AsInteger();
                // The procedure's rows may come in any order, as the select has no order by, so
                // each is matched by id. Two entries for the same product still get their own
                // results.
                for (const auto &[lTemp, p] : lInseridos) {
                    if (lTemp != lId)
                        continue;
                    p->IPIValor = f("IPI_VALOR");
                    p->IPIAliquota = f("IPI_PERCENTUAL");
                    p->IVAAliquota = f("IVA_PERCENTUAL");
                    p->SubstTribBase = f("SUBS_TRIB_BASE");
                    p->SubstTribValor = f("SUBS_TRIB_VALOR");
                    p->ICMSAliquota = f("ICMS_PERCENTUAL");
                    p->ICMSReducao = f("ICMS_REDUCAO");
                    p->ICMSBase = f("ICMS_BASE");
                    p->ICMSValor = f("ICMS_VALOR");
                    // The levels add up: at 2 both this block and the FCP block run, at 1 only
                    // this one, at 0 neither.
                    if (FRecursos.CalcularCopia >= 1) {
                        p->SubstTribTipo = static_cast<TModalidadeICMSST>(FSQLTemp->FieldByName(S("SUBS_TRIB_TIPO")).AsInteger());
                        p->SubstTribPautaValor = f("SUBS_TRIB_PAUTA_VALOR");
                    }
                    if (FRecursos.CalcularCopia >= 2) {
                        p->FcpBase = f("FCP_BASE");
                        p->FcpAliquota = f("FCP_ALIQUOTA");
                        p->FcpValor = f("FCP_VALOR");
                        p->FcpSubstTribBase = f("FCP_ST_BASE");
                        p->FcpSubstTribAliquota = f("FCP_ST_ALIQUOTA");
                        p->FcpSubstTribValor = f("FCP_ST_VALOR");
                    }
                }
            }
            FSQLTemp->Close();
        }
        RollbackTemporaria();
    } catch (...) {
        RollbackTemporaria();
        throw;
    }
}

// ------------------------------------------------------------------ the builds

const TRecursosBuildPedido &TOtr_PedidoRecalculoFiscal_B2673::RecursosDaBuild()
{
    //                                     desconto ipiPF  cadastro remessa nota untrib item soCalc copia
    static const TRecursosBuildPedido l{false, false, false, false, 0, false, 0, true, 0};
    return l;
}

// The row is filled by position in the order of the struct's fields. A field inserted in the
// middle of TRecursosBuildPedido would shift the values in all four rows.
const TRecursosBuildPedido &TOtr_PedidoRecalculoFiscal_B16000::RecursosDaBuild()
{
    static const TRecursosBuildPedido l{false, false, false, false, 1, true, 1, false, 1};
    return l;
}

const TRecursosBuildPedido &TOtr_PedidoRecalculoFiscal_B26000::RecursosDaBuild()
{
    // Differs from the B16000 row in two places: the shipment rule is on, and the header level
    // goes from 1 to 2.
    static const TRecursosBuildPedido l{false, false, false, true, 2, true, 1, false, 1};
    return l;
}

const TRecursosBuildPedido &TOtr_PedidoRecalculoFiscal_B116000::RecursosDaBuild()
{
    // The only row with grade discounts, the IPI parameter and the customer join. The last two
    // belong together, since Execute takes the customer's kind for the IPI rule from that join.
    static const TRecursosBuildPedido l{true, true, true, true, 2, true, 2, false, 2};
    return l;
}

// RecursosDaBuild is static, so it can be called while the base is still to be constructed; the
// base keeps its own copy of the row.
TOtr_PedidoRecalculoFiscal_B2673::TOtr_PedidoRecalculoFiscal_B2673(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TOtr_PedidoRecalculoFiscalNotaTemporaria(AOwner, pBase, RecursosDaBuild())
{
}

TOtr_PedidoRecalculoFiscal_B16000::TOtr_PedidoRecalculoFiscal_B16000(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TOtr_PedidoRecalculoFiscalNotaTemporaria(AOwner, pBase, RecursosDaBuild())
{
}

TOtr_PedidoRecalculoFiscal_B26000::TOtr_PedidoRecalculoFiscal_B26000(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TOtr_PedidoRecalculoFiscalNotaTemporaria(AOwner, pBase, RecursosDaBuild())
{
}

TOtr_PedidoRecalculoFiscal_B116000::TOtr_PedidoRecalculoFiscal_B116000(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TOtr_PedidoRecalculoFiscalNotaTemporaria(AOwner, pBase, RecursosDaBuild())
{
}

/*
 * Turns the items of a purchase invoice into advance substitution rows: the items are read by a
 * query of their own, run through the calculation object, and the result becomes an insert, an
 * edit or a delete on this entity's record set. One entry point works through a whole invoice, the
 * other through one picked item; both share the item query and the search for an existing row, and
 * both roll their transaction back and rethrow when something fails. That search sees only loaded
 * rows, so the record set must already hold the invoice's rows. The creation hooks prepare the
 * select, the lookups and the event that fills the product text.
 */
#include "notafiscal/TMov_NotaFiscalItemRetAnt.h"

#include <vector>

#include "Auxiliares.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TPZ_Numeric.h"
#include "TPortaMensagem.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "tributacao/TOtr_NotaFiscalAntecipacaoSTCalculo.h"
#include "tributacao/T_ProdutoFiscal.h"
#include "enums/TCadRegimeApuracaoICMS.h"
#include "uT_TipoComumException.h"

namespace {

// Null and empty variants count as 0, so nullable columns can go straight into the sums and
// comparisons.
double Numero(const Variant &v)
{
    return v.IsNull() || v.IsEmpty() ? 0 : v.AsDouble();
}

// The item's description: its own specific one, else the product's.
const char *const kJuncaoDescricao = "NOTA_FISCAL_ITEM It\r"
                                     "inner join PRODUTO Pr on (Pr.ID = It.FK_PRODUTO)\r"
                                     "left join ITEM_DESCRICAO ItDesc on (ItDesc.ID = It.FK_ITEM_DESCRICAO)";

// Shared by both entry points: the whole-invoice run shows it as a warning and goes on, the
// single-item path throws it as a validation error.
QString MensagemProduto(qint32 pProduto, const QString &pDescricao)
{
    return S("O Produto: ") + QString::number(pProduto) + S(" ") + pDescricao +
           S("\r\nNão possui Base Legal interna, ou o CST Interno é diferente de 60.\r\n"
             "Por favor altere no cadastro de produto!");
}

// Either failing condition is enough: situation 60 with legal basis 0 is refused, and so is
// situation 00 with a basis set. The situation is trimmed first, so padded text still matches.
bool SemBaseLegalInterna(const TProdutoFiscalDetalhe &d)
{
    return d.ICMSCSTInterno.trimmed() != S("60") || d.FK_BaseLegalDescInterno == 0;
}

}  // namespace

// One purchased item as the advance needs it.
struct TMov_NotaFiscalItemRetAnt::TItemCompra {
    qint32 Id = 0;
    qint32 Produto = 0;
    qint32 Empresa = 0;
    QString Descricao;
    QString EmpresaUF;
    // Substitution already charged on the item itself; above zero after rounding to 2 places, it
    // keeps the item out of the calculation.
    double SubsTribValor = 0;
    double Icms = 0;
    double IcmsReducao = 0;
    double TotalItem = 0;
    double TotalIpi = 0;
    // Freight, insurance and surcharge less the discount, so it can be negative: 10 + 0 + 0 - 25
    // gives -15.
    double Acrescimos = 0;
};

void TMov_NotaFiscalItemRetAnt::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("NOTA_FISCAL_ITEM_RET_ST");
    DefTabela().Generator = S("GEN_NOTA_FISCAL_ITEM_RET_ST");
    DefTabela().GeneratorField = S("ID");
    // Loaded by the invoice's key; the rows hang on the items, not on the invoice.
    DefTabela().FieldKeyMaster = S("ID");
    // A row whose legal basis went missing still comes back, so it can be seen and deleted.
    DefTabela().SQL_Select =
        S("select R.*, It.SEQUENCIA LKP_SEQUENCIA, It.FK_PRODUTO LKP_PRODUTO_ID,\r"
          "  cast(substring(coalesce(ItDesc.DESCRICAO, Pr.DESCRICAO) from 1 for 80) as varchar(80)) LKP_PRODUTO,\r"
          "  cast(substring(BL.DESCRICAO from 1 for 300) as varchar(300)) LKP_BASE_LEGAL_DESCRICAO\r"
          "from NOTA_FISCAL_ITEM_RET_ST R\r"
          "inner join NOTA_FISCAL_ITEM It on (It.ID = R.FK_NOTA_FISCAL_ITEM)\r"
          "inner join NOTA_FISCAL Nt on (Nt.ID = It.FK_NOTA_FISCAL)\r"
          "inner join PRODUTO Pr on (Pr.ID = It.FK_PRODUTO)\r"
          "left join BASE_LEGAL_DESCRICAO BL on (BL.ID = R.FK_BASE_LEGAL_DESCRICAO)\r"
          "left join ITEM_DESCRICAO ItDesc on (ItDesc.ID = It.FK_ITEM_DESCRICAO)\r"
          "where Nt.ID = :ID\r"
          "order by It.SEQUENCIA, It.ID");
    // The target columns of these lookups carry the same names as the select's aliases, so a
    // loaded row and a row being edited show their values in the same fields.
    AddLookup(S("NOTA_FISCAL_ITEM"), S("ID"), S("SEQUENCIA"), S("FK_NOTA_FISCAL_ITEM"), S("LKP_SEQUENCIA"), ftInteger,
              0);
    // A change of this target column also triggers FieldOnChange, which fetches the description
    // that goes with it.
    AddLookup(S("NOTA_FISCAL_ITEM"), S("ID"), S("FK_PRODUTO"), S("FK_NOTA_FISCAL_ITEM"), S("LKP_PRODUTO_ID"),
              ftInteger, 0);
    AddLookup(S("BASE_LEGAL_DESCRICAO"), S("ID"), S("cast(substring(DESCRICAO from 1 for 300) as varchar(300))"),
              S("FK_BASE_LEGAL_DESCRICAO"), S("LKP_BASE_LEGAL_DESCRICAO"), ftString, 300);
}

// LKP_PRODUTO has no lookup of its own because FieldOnChange fills it. Its definition is therefore
// added before the fields are created, and only when it is not there yet, so that it is not
// defined twice.
void TMov_NotaFiscalItemRetAnt::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        if (!d->FieldDefs().Find(S("LKP_PRODUTO")))
            d->FieldDefs().Add(S("LKP_PRODUTO"), ftString, 80, false);
    };
}

// The handler is attached to an existing field object, so this has to wait until the base class
// has done its own creation step.
void TMov_NotaFiscalItemRetAnt::CreateAfter()
{
    TBaseSistema::CreateAfter();
    Campo(S("LKP_PRODUTO_ID"))->OnChange = [this](TField *Sender) { FieldOnChange(Sender); };
}

// Keeps the product description in step with the item while a row is being edited. Other columns
// and a null product are ignored, which leaves the text as it was.
void TMov_NotaFiscalItemRetAnt::FieldOnChange(TField *Sender)
{
    if (Sender->FieldName().compare(S("LKP_PRODUTO_ID"), Qt::CaseInsensitive) != 0 || Sender->IsNull())
        return;
    const TDataSetState s = DtSet()->State();
    // Outside edit and insert the description comes from the select, and the field must not be
    // written.
    if (s != dsEdit && s != dsInsert)
        return;
    // Searches by the item's key and not by the product just set, because the item may carry a
    // description of its own that takes precedence over the product's.
    const Variant v = Transaction()->AbsDataBase()->GetLookup(
        Campo(S("FK_NOTA_FISCAL_ITEM"))->AsVariant(), S("It.ID"), S(kJuncaoDescricao),
        S("cast(substring(coalesce(ItDesc.DESCRICAO, Pr.DESCRICAO) from 1 for 80) as varchar(80))"), QString(),
        Transaction(), false);
    // A lookup that finds nothing clears the text, so the description of an earlier item does not
    // stay behind.
    Campo(S("LKP_PRODUTO"))->SetAsVariant(v.IsEmpty() ? Variant::Null() : v);
}

// Also moves the record set: on success it stands on the item's row, and the Editar or Excluir
// that follows in the callers acts on that row.
bool TMov_NotaFiscalItemRetAnt::LocalizarItem(qint32 pItem)
{
    return !DtSet()->IsEmpty() && DtSet()->Locate(S("FK_NOTA_FISCAL_ITEM"), Variant(pItem));
}

// pFiltro is a column name pasted into the SQL, so callers pass only fixed names (Nt.ID or It.ID),
// while the key travels as a parameter. Items are appended to pItens, which is not cleared first.
void TMov_NotaFiscalItemRetAnt::LerItens(const QString &pFiltro, qint32 pChave, std::vector<TItemCompra> &pItens)
{
    TAbsQuery q(Transaction());
    // The inner joins on the addresses mean that an item is returned only if both the company and
    // the invoice's other party have an address of type 0; a second address of that type would
    // return the item twice.
    q.SQL().SetText(S("select It.ID, It.FK_PRODUTO, It.SUBS_TRIB_VALOR, It.ICMS_PERCENTUAL, It.ICMS_REDUCAO,\r"
                      "  It.IPI_VALOR TOTAL_IPI, Nt.FK_EMPRESA,\r"
                      "  cast(substring(coalesce(ItDesc.DESCRICAO, Pr.DESCRICAO) from 1 for 200) as varchar(200)) "
                      "LKP_PRODUTO,\r"
                      "  EndEmp.UF LKP_EMPRESAUF, EndFor.UF LKP_FORNECEDORUF,\r"
                      "  cast(It.VALOR_UNITARIO * It.QUANTIDADE as D_MONETARIO) TOTAL_ITEM,\r"
                      "  coalesce(It.FRETE_VALOR, 0) + coalesce(It.SEGURO_VALOR, 0) + coalesce(It.ACRESCIMO_VALOR, 0) - "
                      "coalesce(It.DESCONTO_VALOR, 0) ACRES_VALOR\r"
                      "from ") +
                    S(kJuncaoDescricao) +
                    S("\rinner join NOTA_FISCAL Nt on (Nt.ID = It.FK_NOTA_FISCAL)\r"
                      "inner join CADASTRO_ENDERECO EndEmp on (EndEmp.FK_CADASTRO = Nt.FK_EMPRESA and "
                      "EndEmp.TIPO_ENDERECO = 0)\r"
                      "inner join CADASTRO_ENDERECO EndFor on (EndFor.FK_CADASTRO = Nt.FK_CADASTRO and "
                      "EndFor.TIPO_ENDERECO = 0)\r"
                      "where ") +
                    pFiltro + S(" = :CHAVE\rorder by It.SEQUENCIA, It.ID"));
    q.ParamByName(S("CHAVE")).SetValue(Variant(pChave));
    for (q.Open(); !q.Eof(); q.Next()) {
        TItemCompra i;
        i.Id = q.FieldByName(S("ID")).AsInteger();
        i.Produto = q.FieldByName(S("FK_PRODUTO")).AsInteger();
        i.Empresa = q.FieldByName(S("FK_EMPRESA")).AsInteger();
        i.Descricao = q.FieldByName(S("LKP_PRODUTO")).AsString();
        i.EmpresaUF = q.FieldByName(S("LKP_EMPRESAUF")).AsString();
        i.SubsTribValor = Numero(q.FieldByName(S("SUBS_TRIB_VALOR")).AsVariant());
        i.Icms = Numero(q.FieldByName(S("ICMS_PERCENTUAL")).AsVariant());
        i.IcmsReducao = Numero(q.FieldByName(S("ICMS_REDUCAO")).AsVariant());
        i.TotalItem = Numero(q.FieldByName(S("TOTAL_ITEM")).AsVariant());
        i.TotalIpi = Numero(q.FieldByName(S("TOTAL_IPI")).AsVariant());
        i.Acrescimos = Numero(q.FieldByName(S("ACRES_VALOR")).AsVariant());
        pItens.push_back(i);
    }
    // From here on the items are plain copies, so callers can calculate and write without an open
    // cursor.
    q.Close();
}

// The item's own rate wins whenever it is not 0. With 0, only a supplier under Simples Nacional or
// MEI gets the interstate rate: if the table gives 12 for the two states the result is 12, while a
// supplier under another regime stays at 0.
double TMov_NotaFiscalItemRetAnt::AliquotaDoItem(const TItemCompra &pItem)
{
    auto *lNota = dynamic_cast<TMov_NotaFiscal *>(Owner());
    if (!lNota || pItem.Icms != 0 || lNota->DtSet()->IsEmpty())
        return pItem.Icms;
    TAbsDataBase *b = Transaction()->AbsDataBase();
    const Variant lRegime = b->GetLookup(lNota->Campo(S("FK_CADASTRO"))->AsVariant(), S("ID"), S("CADASTRO"),
                                         S("REGIME_APURACAO_ICMS"), QString(), Transaction(), false);
    // A supplier without a stored regime counts as 0 and is then compared like the others.
    const int r = lRegime.IsNull() || lRegime.IsEmpty() ? 0 : lRegime.AsInteger();
    if (r != CadRegICMS_SIMPLES_NACIONAL && r != CadRegICMS_Mei)
        return pItem.Icms;
    // The rate the supplier's state charges on goods sent to the buyer's, as the
    // advance calculation itself takes it.
    TAbsQuery q(Transaction());
    q.SQL().SetText(S("select first 1 ICMS_ALIQUOTA from SYS_ICMS_INTERESTADUAL where UF_ORIGEM = :O and "
                      "UF_DESTINO = :D"));
    q.ParamByName(S("O")).SetValue(lNota->Campo(S("LKP_UF"))->AsVariant());
    q.ParamByName(S("D")).SetValue(lNota->Campo(S("LKP_EMPRESA_UF"))->AsVariant());
    q.Open();
    // The item's rate is known to be 0 at this point, so a pair of states missing from the table
    // yields 0.
    const double lAliquota = q.Eof() ? pItem.Icms : Numero(q.Field(0).AsVariant());
    q.Close();
    return lAliquota;
}

// All items share one transaction, so a failure on the last one also undoes what was done in the
// database for the first.
void TMov_NotaFiscalItemRetAnt::GetAnticipacao(qint32 pNotaFiscalID)
{
    TOtr_NotaFiscalAntecipacaoSTCalculo lCalculo(nullptr, Transaction()->AbsDataBase());
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        std::vector<TItemCompra> lItens;
        LerItens(S("Nt.ID"), pNotaFiscalID, lItens);
        for (const TItemCompra &i : lItens) {
            const TProdutoFiscalDetalhe lFiscal = T_ProdutoFiscal::GetDadosProdutoFiscal(i.Produto, i.Empresa);
            // An item with ST of its own keeps whatever row it had.
            if (TPZ_Numeric::Arredondar(i.SubsTribValor, 2, true) > 0)
                continue;
            // Declared inside the loop so that no item starts with the results of the one before;
            // a margin of 0 leaves the choice to the legal basis.
            double lAntecipado = 0, lRecolhido = 0, lBase = 0, lSubsequente = 0, lIva = 0;
            qint32 lBaseLegal = 0;
            lCalculo.CalculaValorItem(i.Produto, 0, i.TotalItem, i.Acrescimos, AliquotaDoItem(i), i.IcmsReducao,
                                      i.EmpresaUF, lAntecipado, lRecolhido, lBase, lSubsequente, lIva, i.TotalIpi,
                                      lFiscal, lBaseLegal);
            if (lRecolhido > 0) {
                if (SemBaseLegalInterna(lFiscal)) {
                    // Only this item is skipped: the loop goes on, and a row the item had before
                    // is neither changed nor deleted.
                    TPortaMensagem::Avisar(MensagemProduto(i.Produto, i.Descricao));
                    continue;
                }
                // Editing the row found, and inserting only when there is none, keeps one row per
                // item when the calculation is run again.
                if (LocalizarItem(i.Id))
                    Editar();
                else
                    Incluir();
                Campo(S("FK_NOTA_FISCAL_ITEM"))->SetAsInteger(i.Id);
                Campo(S("FK_BASE_LEGAL_DESCRICAO"))->SetAsVariant(lBaseLegal == 0 ? Variant::Null() : Variant(lBaseLegal));
                Campo(S("VALOR_ST_RET"))->SetAsFloat(lRecolhido);
                Campo(S("BASE_CALC_ST"))->SetAsFloat(lBase);
                Campo(S("IVA_AJUSTADO"))->SetAsFloat(lIva);
                Gravar();
            } else if (LocalizarItem(i.Id)) {
                // Nothing to withhold any more, so the row of an earlier run goes; the test above
                // has already placed the record set on it.
                Excluir();
            }
        }
        t->Commit();
    } catch (...) {
        // The rows computed so far stay in the record set, unsaved.
        const TDataSetState s = DtSet()->State();
        // A row left half filled must be cancelled, or the record set would stay in edit after the
        // error.
        if (s == dsEdit || s == dsInsert)
            DtSet()->Cancel();
        t->Rollback();
        throw;
    }
}

void TMov_NotaFiscalItemRetAnt::NovoRegistro(qint32 pNotaFiscalID)
{
    // The condition limits the choice to this invoice's items; 0 means that none was picked.
    const qint32 lItem = TPZ_ConsultaComum::NotaFiscalItem(S("NtIt.FK_NOTA_FISCAL =") + QString::number(pNotaFiscalID));
    if (lItem == 0) {
        Cancelar();
        return;
    }
    QString lTexto = S("0,00");
    // Cancelling the box keeps the default: 0, the legal basis decides.
    TPortaMensagem::Digitar(S("Por Favor Digita IVA Ant. para o Calculo Anticipação"), S("Iva Ant."), lTexto);
    double lIvaDigitado = 0;
    try {
        lIvaDigitado = StrToFloat(lTexto);
    } catch (const Exception &E) {
        throw TExceptionValidacao(S("Valor de IVA Invalido!\r\nErro:") + E.Message());
    }
    // Checked before the transaction starts, so there is nothing to undo; the record set is left
    // standing on the row already there.
    if (LocalizarItem(lItem))
        return;

    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        std::vector<TItemCompra> lItens;
        LerItens(S("It.ID"), lItem, lItens);
        if (lItens.empty())
            throw TExceptionValidacao(S("Item da nota fiscal não encontrado!"));
        const TItemCompra &i = lItens.front();
        // lIva carries the typed margin into the calculation, and what it holds afterwards is
        // stored as IVA_AJUSTADO.
        double lAntecipado = 0, lRecolhido = 0, lBase = 0, lSubsequente = 0, lIva = lIvaDigitado;
        qint32 lBaseLegal = 0;
        TProdutoFiscalDetalhe lFiscal = T_ProdutoFiscal::GetDadosProdutoFiscal(i.Produto, i.Empresa);
        // An item with substitution of its own skips both the calculation and the legal basis
        // check; its row is then added with value and base 0 and the typed margin.
        if (TPZ_Numeric::Arredondar(i.SubsTribValor, 2, true) <= 0) {
            TOtr_NotaFiscalAntecipacaoSTCalculo lCalculo(nullptr, Transaction()->AbsDataBase());
            lCalculo.CalculaValorItem(i.Produto, 0, i.TotalItem, i.Acrescimos, i.Icms, i.IcmsReducao, i.EmpresaUF,
                                      lAntecipado, lRecolhido, lBase, lSubsequente, lIva, i.TotalIpi, lFiscal,
                                      lBaseLegal);
            if (SemBaseLegalInterna(lFiscal))
                throw TExceptionValidacao(MensagemProduto(i.Produto, i.Descricao));
        }
        Incluir();
        // The inner block cancels the insert it knows to be open; the outer one only rolls back,
        // since it also handles errors raised before Incluir.
        try {
            Campo(S("FK_NOTA_FISCAL_ITEM"))->SetAsInteger(i.Id);
            Campo(S("FK_BASE_LEGAL_DESCRICAO"))
                ->SetAsVariant(lFiscal.FK_BaseLegalDescInterno == 0 ? Variant::Null()
                                                                     : Variant(lFiscal.FK_BaseLegalDescInterno));
            Campo(S("VALOR_ST_RET"))->SetAsFloat(lRecolhido);
            Campo(S("BASE_CALC_ST"))->SetAsFloat(lBase);
            Campo(S("IVA_AJUSTADO"))->SetAsFloat(lIva);
            Gravar();
        } catch (...) {
            DtSet()->Cancel();
            throw;
        }
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
}

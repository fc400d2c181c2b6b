/*
 * Copies one product onto entities the caller already holds, either as a whole new record or just
 * its tax rows. Executar loads the source into entities of its own, fills the master record first
 * and then appends the detail rows, with benefit codes nested under each new tax row.
 * ExecutarFiscal instead overwrites tax rows the target already has, matched by group. Both move
 * values through CopiarCampos, which silences field change handlers, and both switch the tax
 * entity's validation off while they write and on again afterwards, also on failure.
 */
#include "produto/TOtr_ProdutoReferencia.h"
#include "Auxiliares.h"
#include "produto/TOtr_CopiaProduto.h"

#include <memory>

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "produto/TCad_CodigoBeneficio.h"
#include "produto/TCad_Produto.h"
#include "produto/TCad_ProdutoCodigoBarra.h"
#include "produto/TCad_ProdutoComissao.h"
#include "produto/TCad_ProdutoFiscal.h"
#include "produto/TCad_ProdutoFornecedor.h"
#include "produto/TCad_ProdutoInfoAdicionais.h"
#include "produto/TCad_ProdutoPreco.h"
#include "produto/TCad_ProdutoRTC.h"
#include "uT_TipoComumException.h"

namespace {

// Compared with upper-cased field names, so entries must be upper case. A field listed here keeps
// whatever the target holds; Executar then fills the two dates, the user and, where a prefix is
// given, REFERENCIA with values of the copy's own.
const QStringList kForaProduto{S("ID"),           S("DATA_HORA_DIGITACAO"), S("FK_USUARIO_DIGITACAO"),
                               S("DATA_CADASTRO"), S("REGST"),               S("REFERENCIA"),
                               S("ID_ECOMMERCE"),  S("CODIGO_PESO"),         S("IFOOD_ID"),
                               S("ENVIADO_IFOOD"), S("REC_DATE_TIME"),       S("ESTOQUE_UNIF")};
// The part common to the detail tables. FK_PRODUTO must stay out, or the new row would point at
// the source product; tables with further columns of their own append them at the call.
const QStringList kForaDetalhe{S("ID"), S("FK_PRODUTO"), S("REGST")};

// Shows nothing of the copy while it runs; the controls come back however it ends.
class TSemExibir {
public:
    // Null is accepted because most target entities are optional. An entity is listed after its
    // controls are disabled, so the destructor re-enables just those that were reached.
    void Incluir(TBaseSistema *e)
    {
        if (!e)
            return;
        e->DtSet()->DisableControls();
        FEntidades.push_back(e);
    }
    // Runs on return and on a throw alike. The pointers are borrowed, so the entities must outlive
    // this object.
    ~TSemExibir()
    {
        for (TBaseSistema *e : FEntidades)
            e->DtSet()->EnableControls();
    }

private:
    std::vector<TBaseSistema *> FEntidades;
};

}  // namespace

void TOtr_CopiaProduto::CopiarCampos(TDataSet *pOrigem, TDataSet *pDestino, const QStringList &pFora)
{
    // Driven by the source's fields: one the target lacks is skipped without error, and a target
    // field the source lacks keeps its value.
    for (int i = 0; i < pOrigem->Fields().Count(); ++i) {
        TField *o = pOrigem->Fields()[i];
        const QString lNome = o->FieldName().toUpper();
        if (pFora.contains(lNome))
            continue;
        TField *d = pDestino->FindField(o->FieldName());
        if (!d)
            continue;
        // Moving a handler out does not promise that the field's own is left empty, hence the
        // explicit null before the value is set.
        auto lHandler = std::move(d->OnChange);
        d->OnChange = nullptr;
        try {
            d->SetAsVariant(o->AsVariant());
        } catch (...) {
            // Without this a value that fails to convert would leave the caller's field without
            // its handler for good.
            d->OnChange = std::move(lHandler);
            throw;
        }
        d->OnChange = std::move(lHandler);
    }
}

void TOtr_CopiaProduto::Executar()
{
    // Zero is the unset value of ProdutoID.
    if (ProdutoID == 0)
        throw TExceptionValidacao(S("Produto Inexistente!"));
    if (!Cad_Produtos)
        throw TExceptionErroInterno(S("Produto de destino não informado na cópia"));
    // The source is read through the target's own database, so both sides share one connection
    // object.
    TAbsDataBase *b = Cad_Produtos->DefTabela().DataBase;
    // The detail entities below are created with the source product as owner, and the benefit
    // codes with the source's tax entity; this method deletes none of them itself.
    std::unique_ptr<TCad_Produto> lOrigem(TBase::Create<TCad_Produto>(nullptr, b));
    auto *oPreco = TBase::Create<TCad_ProdutoPreco>(lOrigem.get());
    auto *oFornecedor = TBase::Create<TCad_ProdutoFornecedor>(lOrigem.get());
    auto *oFiscal = TBase::Create<TCad_ProdutoFiscal>(lOrigem.get());
    auto *oBeneficio = TBase::Create<TCad_CodigoBeneficio>(oFiscal);
    auto *oRTC = TBase::Create<TCad_ProdutoRTC>(lOrigem.get());
    auto *oInfo = TBase::Create<TCad_ProdutoInfoAdicionais>(lOrigem.get());
    auto *oComissao = TBase::Create<TCad_ProdutoComissao>(lOrigem.get());
    const std::vector<Variant> lChave{Variant(ProdutoID)};
    TSemExibir lSemExibir;
    for (TBaseSistema *e : std::initializer_list<TBaseSistema *>{Cad_Produtos, Cad_CodigoBarra, Cad_Preco, Cad_Fornecedor,
                                                                Cad_ProdutoFiscal, Cad_ProdutoRTC, Cad_ProdutoInfoAdicionais,
                                                                Cad_ProdutoComissao, Cad_CodigoBeneficio})
        lSemExibir.Incluir(e);
    // Loaded and checked before a target field is touched, so an unknown product raises with the
    // caller's data still as it was.
    lOrigem->LoadFromDB(lChave);
    if (lOrigem->DtSet()->IsEmpty())
        throw TExceptionValidacao(S("Produto Inexistente!"));
    const std::pair<TBaseSistema *, TBaseSistema *> lPares[] = {
        {Cad_Preco, oPreco},       {Cad_Fornecedor, oFornecedor}, {Cad_ProdutoRTC, oRTC},
        {Cad_ProdutoFiscal, oFiscal}, {Cad_ProdutoInfoAdicionais, oInfo}, {Cad_ProdutoComissao, oComissao}};
    // A pair without a target is not even read from the database.
    for (const auto &[lDestino, lFonte] : lPares)
        if (lDestino)
            lFonte->LoadFromDB(lChave);
    // Benefit codes are copied from within the tax-row loop, so they need both targets. They are
    // loaded by product, and that loop later sorts them out by FK_PRODUTO_FISCAL.
    if (Cad_CodigoBeneficio && Cad_ProdutoFiscal)
        oBeneficio->LoadFromDB(lChave);

    try {
        Cad_Produtos->DtSet()->SetStatus(DtSetSt_Handling);
        for (const auto &[lDestino, lFonte] : lPares)
            if (lDestino)
                lDestino->DtSet()->SetStatus(DtSetSt_Handling);
        if (Cad_CodigoBeneficio)
            Cad_CodigoBeneficio->DtSet()->SetStatus(DtSetSt_Handling);
        // A caller already inserting or editing gets the copy in its current record; otherwise a
        // new one is started.
        const TDataSetState lEstado = Cad_Produtos->DtSet()->State();
        if (lEstado != dsEdit && lEstado != dsInsert)
            Cad_Produtos->Incluir();
        CopiarCampos(lOrigem->DtSet(), Cad_Produtos->DtSet(), kForaProduto);
        // Read once from the database, so both dates are equal and do not depend on the
        // workstation clock.
        const TDateTime lAgora = b->GetDateTime();
        Cad_Produtos->Campo(S("DATA_CADASTRO"))->SetAsDateTime(lAgora);
        Cad_Produtos->Campo(S("DATA_HORA_DIGITACAO"))->SetAsDateTime(lAgora);
        if (DadosGerais && DadosGerais->UsuarioAtual() && DadosGerais->UsuarioAtual()->ID > 0) {
            Cad_Produtos->Campo(S("FK_USUARIO_DIGITACAO"))->SetAsInteger(DadosGerais->UsuarioAtual()->ID);
            if (TField *f = Cad_Produtos->DtSet()->FindField(S("LKP_USUARIO")))
                f->SetAsString(DadosGerais->UsuarioAtual()->Nome);
        }
        // The copy's own reference, where references are sequential; otherwise none.
        if (const std::optional<QString> lPrefixo = TOtr_ProdutoReferencia::PerguntarPrefixo(Cad_Produtos))
            Cad_Produtos->Campo(S("REFERENCIA"))->SetAsString(TOtr_ProdutoReferencia::Retorna_Referencia(*lPrefixo, b));
        // With CODBARRAS_IGUAL_ID at "S" no barcode is made here; with another value a new one is
        // inserted and posted at once.
        if (Cad_CodigoBarra
            && VarToStr(b->GetLookup(Variant(1), S("ID"), S("PARAMETROS"), S("CODBARRAS_IGUAL_ID"), {}, nullptr, false))
                   != S("S")) {
            Cad_CodigoBarra->InsereCodigodeBarras();
            Cad_CodigoBarra->DtSet()->SetStatus(DtSetSt_Browsing);
            Cad_CodigoBarra->Gravar();
        }
        // Each source row becomes a new row of its target, posted even when a value did not copy.
        const auto CopiarLinhas = [](TBaseSistema *pFonte, TBaseSistema *pDestino, const QStringList &pFora,
                                     const std::function<void()> &pAntes, const std::function<void()> &pDepois,
                                     const std::function<bool()> &pDaLinha) {
            TAbsDtSet *f = pFonte->DtSet();
            for (f->First(); !f->Eof(); f->Next()) {
                if (pDaLinha && !pDaLinha())
                    continue;
                if (pAntes)
                    pAntes();
                pDestino->Incluir();
                // A copy failure is held until the row is posted and pDepois has run, so the
                // switch pAntes flipped goes back before the error travels on.
                std::exception_ptr lFalha;
                try {
                    CopiarCampos(f, pDestino->DtSet(), pFora);
                } catch (...) {
                    lFalha = std::current_exception();
                }
                pDestino->DtSet()->SetStatus(DtSetSt_Browsing);
                pDestino->Gravar();
                if (pDepois)
                    pDepois();
                if (lFalha)
                    std::rethrow_exception(lFalha);
            }
        };
        // The price entity refuses inserts outside this copy, so the block is lifted before each
        // row and set again after it.
        if (Cad_Preco)
            CopiarLinhas(oPreco, Cad_Preco, kForaDetalhe + QStringList{S("ID_ECOMMERCE")},
                         [this] { Cad_Preco->SetBloqueiaInsert(false); }, [this] { Cad_Preco->SetBloqueiaInsert(true); },
                         {});
        if (Cad_Fornecedor)
            CopiarLinhas(oFornecedor, Cad_Fornecedor, kForaDetalhe + QStringList{S("NRO_FABRICANTE")}, {}, {}, {});
        if (Cad_ProdutoRTC)
            CopiarLinhas(oRTC, Cad_ProdutoRTC, kForaDetalhe, {}, {}, {});
        // The codes are copied in the step after posting, because they need their new tax row
        // first. For each tax row the whole code list is scanned: source row 10 takes just the
        // codes whose FK_PRODUTO_FISCAL is 10. That column is excluded from the copy, since it
        // names the source's row.
        if (Cad_ProdutoFiscal)
            CopiarLinhas(
                oFiscal, Cad_ProdutoFiscal, kForaDetalhe, [this] { Cad_ProdutoFiscal->SetValidar(false); },
                [&] {
                    if (Cad_CodigoBeneficio) {
                        Cad_CodigoBeneficio->DtSet()->SetStatus(DtSetSt_Browsing);
                        const qint32 lFiscal = oFiscal->Campo(S("ID"))->AsInteger();
                        CopiarLinhas(oBeneficio, Cad_CodigoBeneficio, {S("ID"), S("FK_PRODUTO_FISCAL"), S("REGST")}, {},
                                     {}, [&] { return oBeneficio->Campo(S("FK_PRODUTO_FISCAL"))->AsInteger() == lFiscal; });
                    }
                    // Back on after the codes, so the tax row and its codes are both written with
                    // validation off.
                    Cad_ProdutoFiscal->SetValidar(true);
                },
                {});
        if (Cad_ProdutoInfoAdicionais)
            CopiarLinhas(oInfo, Cad_ProdutoInfoAdicionais, kForaDetalhe + QStringList{S("CODIGO_BARRA"), S("URL_AMIGAVEL")},
                         {}, {}, {});
        if (Cad_ProdutoComissao)
            CopiarLinhas(oComissao, Cad_ProdutoComissao, kForaDetalhe, {}, {}, {});
    } catch (...) {
        // The entities belong to the caller and live on after a failure, so the status and the
        // validation switch are put back before the error is passed on.
        Cad_Produtos->DtSet()->SetStatus(DtSetSt_Browsing);
        if (Cad_ProdutoFiscal)
            Cad_ProdutoFiscal->SetValidar(true);
        throw;
    }
    Cad_Produtos->DtSet()->SetStatus(DtSetSt_Browsing);
}

void TOtr_CopiaProduto::ExecutarFiscal()
{
    // Tested before ProdutoID, so without a tax entity the call does nothing, even with no product
    // set.
    if (!Cad_ProdutoFiscal)
        return;
    if (ProdutoID == 0)
        throw TExceptionValidacao(S("Produto Inexistente!"));
    const QStringList kFora = kForaDetalhe + QStringList{S("BC_SUBS_TRIBUTARIA"), S("VALOR_SUBS_TRIBUTARIA"), S("FCP_ST"),
                                                         S("FCP_ST_BASE"),        S("ALIQ_ICMS_FCP"),         S("VALOR_ICMS"),
                                                         S("PERC_RED_ICMS_ST")};
    TAbsDataBase *b = Cad_ProdutoFiscal->DefTabela().DataBase;
    std::unique_ptr<TCad_Produto> lOrigem(TBase::Create<TCad_Produto>(nullptr, b));
    auto *oFiscal = TBase::Create<TCad_ProdutoFiscal>(lOrigem.get());
    const std::vector<Variant> lChave{Variant(ProdutoID)};
    lOrigem->LoadFromDB(lChave);
    oFiscal->LoadFromDB(lChave);
    TDataSet *o = oFiscal->DtSet();
    TDataSet *d = Cad_ProdutoFiscal->DtSet();
    for (o->First(); !o->Eof(); o->Next()) {
        Cad_ProdutoFiscal->SetValidar(false);
        try {
            // Locate also moves the target's cursor to the row to be changed. If two source rows
            // share a group, both land on the same target row and the later one prevails.
            if (d->Locate(S("FK_PRODUTO_FISCAL_GRUPO"), o->FieldByName(S("FK_PRODUTO_FISCAL_GRUPO"))->AsVariant())) {
                // A row already being edited is not put into edit again, so the caller's pending
                // values outside the copied columns remain.
                if (d->State() != dsEdit && d->State() != dsInsert)
                    Cad_ProdutoFiscal->Editar();
                CopiarCampos(o, d, kFora);
                Cad_ProdutoFiscal->DtSet()->SetStatus(DtSetSt_Browsing);
            }
        } catch (...) {
            // Each round turns validation off anew, so both ways out of the round have to turn it
            // on.
            Cad_ProdutoFiscal->SetValidar(true);
            throw;
        }
        Cad_ProdutoFiscal->SetValidar(true);
    }
}

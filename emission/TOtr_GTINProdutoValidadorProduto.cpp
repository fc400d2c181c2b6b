/*
 * Fills a new product and its barcode row from what the GTIN registry says about the code.
 * IncluirDadosProduto asks the verifier first, stores the outcome as the barcode's status, and
 * goes on to the product's fields only for a code judged usable. Lookups and inserts of brand,
 * group and subgroup share one transaction, and the product receives their IDs after the commit.
 * Standard exceptions raised once the verifier exists come back as text in the result instead of
 * reaching the caller.
 */
#include "emission/TOtr_GTINVerificador.h"

#include <memory>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TField.h"
#include "TPZ_Validacao.h"
#include "produto/TCad_Produto.h"
#include "produto/TCad_ProdutoCodigoBarra.h"
#include "uT_InternetStatus.h"
#include "uT_TipoComumException.h"

// ---------------------------------------------------------------- a new product from the registry

TOtr_GTINVerificador *TOtr_GTINProdutoValidadorProduto::VerificadorDoCadastro()
{
    // The null owner leaves the object to the caller, which holds it in a unique_ptr. Company 0 is
    // not looked at, because the last argument makes the factory try the active companies in turn.
    return TOtr_GTINVerificadorFactory::GetGtinValidador(nullptr, Gtin_Sefaz, 0, true);
}

namespace {

// The ID of the first row pSql finds with pValor; 0 when none.
qint32 Procurar(TAbsTransaction *pTrans, const QString &pSql, const QList<Variant> &pValores)
{
    // Values bind by position to :P0, :P1 and so on, so the SQL must use those names. Callers test
    // the result as a boolean, which relies on 0 meaning "not found".
    TAbsQuery q(pTrans);
    q.SQL().SetText(pSql);
    for (int i = 0; i < pValores.size(); ++i)
        q.ParamByName(QStringLiteral("P%1").arg(i)).SetValue(pValores[i]);
    q.Open();
    const qint32 r = q.Eof() ? 0 : q.Field(0).AsInteger();
    q.Close();
    return r;
}

qint32 Inserir(TAbsTransaction *pTrans, const QString &pGerador, const QString &pSql, const QList<Variant> &pValores)
{
    // The ID is drawn before the insert so it can be returned without reading the row back.
    // Parameters bind by name, so their order in the SQL is free: the subgroup insert lists :P1
    // before :P0.
    const qint32 lId = pTrans->AbsDataBase()->GetAutoIncrement(pGerador, pTrans);
    TAbsQuery q(pTrans);
    q.SQL().SetText(pSql);
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(lId);
    for (int i = 0; i < pValores.size(); ++i)
        q.ParamByName(QStringLiteral("P%1").arg(i)).SetValue(pValores[i]);
    q.ExecSQL();
    return lId;
}

QString Maiusculas(const QString &pTexto, int pTamanho)
{
    // Cuts before trimming, so leading spaces use up part of the length: " abcdef" with 5 becomes
    // " ABCD", then "ABCD".
    return pTexto.toUpper().left(pTamanho).trimmed();
}

} // namespace

TResultValidaCadastro TOtr_GTINProdutoValidadorProduto::IncluirDadosProduto(TCad_Produto *pProduto,
                                                                            TCad_ProdutoCodigoBarra *pProdutoCodigoBarra)
{
    TResultValidaCadastro r;
    const QString lCodigo = pProdutoCodigoBarra->Campo(QStringLiteral("CODIGO_BARRA"))->AsString().trimmed();
    // Codes that fail the EAN check or lack a Brazilian prefix leave quietly, with both records
    // untouched and no request made.
    if (FIncluirDadosCCG == GtinPrInc_NaoIncluir || !TPZ_Validacao::Ean(lCodigo) || !PrefixoBrasileiro(lCodigo))
        return r;
    std::unique_ptr<TOtr_GTINVerificador> lVerificador(VerificadorDoCadastro());
    TAbsTransaction *t = Transaction();
    try {
        if (!GetGInternetStatus())
            throw TExceptionValidacao(QString::fromUtf8(kSemInternet));
        if (!lVerificador)
            return r;
        const TGtinRecord a = lVerificador->Consultar(lCodigo);
        // Raised so that the catch below reports it; the barcode's status and VALIDADO stay as
        // they were.
        if (a.Resultado == Gtin_Erro)
            throw TExceptionValidacao(a.ResultadoMensagem);
        // Status written to the barcode: 0 invalid, 1 valid, 2 valid but with a missing or invalid
        // NCM, 3 unknown to the registry, 4 not released. StatusDe, called for a product, gives 4
        // where this gives 2.
        int lStatus = 1;
        switch (a.Resultado) {
        case Gtin_Invalido:
        case Gtin_SituacaoInvalida: lStatus = 0; break;
        case Gtin_Inexistente: lStatus = 3; break;
        case GTin_ValidoSemNcm:
        case GTin_ValidoNCMInvalido: lStatus = 2; break;
        case Gtin_ValidoNaoLiberado: lStatus = 4; break;
        default: lStatus = 1; break;
        }
        // Written before the early return below, so a refused code is also marked as checked.
        pProdutoCodigoBarra->Campo(QStringLiteral("STATUS"))->SetAsInteger(lStatus);
        pProdutoCodigoBarra->Campo(QStringLiteral("VALIDADO"))->SetAsInteger(1);
        if (lStatus != 1 && lStatus != 2)
            return r;
        const QString lDescricao = Maiusculas(a.Descricao, 120);
        const QString lMarca = Maiusculas(a.Marca, 50);
        const QString lGrupo = Maiusculas(a.GrupoDescricao, 30);
        QString lSubGrupo = Maiusculas(a.SubGrupoDescricao, 30);
        // A group without a subgroup is filed under a subgroup of the same name.
        if (lSubGrupo.isEmpty())
            lSubGrupo = lGrupo;
        // In this mode missing brands and groups are inserted; otherwise their names go to
        // OBSERVACAO for the user to handle.
        const bool lCadastrar = FIncluirDadosCCG == GtinPrInc_IncluirCadastrar;
        QStringList lObservacao;
        qint32 lMarcaId = 0, lGrupoId = 0, lSubGrupoId = 0;
        // One transaction spans the lookups and the inserts, so a failure halfway leaves no brand
        // or group behind.
        t->StartTransaction();
        pProduto->Campo(QStringLiteral("DESCRICAO"))->SetAsString(lDescricao);
        pProduto->Campo(QStringLiteral("PESO_BRUTO"))->SetAsFloat(a.PesoBruto);
        pProduto->Campo(QStringLiteral("PESO_LIQUIDO"))->SetAsFloat(a.PesoLiquido);
        // The classifications the NCM would propose are set here, not derived again.
        const bool lAdicionar = pProduto->AdicionarInfo();
        pProduto->SetAdicionarInfo(false);
        try {
            // Both sides are compared as bare digits, the registry's padded to eight: "1012100" is
            // searched as "01012100".
            const qint32 lNcm = Procurar(t, QStringLiteral("select ID from CLASSIFICACAO_FISCAL where (select NUMERO from "
                                                           "SP_GET_NUMBER_STRING(CLASSIFICACAO)) = :P0 and STATUS = 0"),
                                         {Variant(Alinhar(Digitos(a.NCM), 8))});
            if (lNcm) {
                pProduto->Campo(QStringLiteral("FK_CLASSIFICACAO_FISCAL"))->SetAsInteger(lNcm);
                pProduto->SetClassificacaoIPI();
                pProduto->SetClassificacaoSemSimilar();
                // The CEST is looked up just when the NCM was found, padded to seven digits.
                const qint32 lCest = Procurar(t, QStringLiteral("select ID from CEST where (select NUMERO from "
                                                                "SP_GET_NUMBER_STRING(CODIGO)) = :P0 and STATUS = 0"),
                                              {Variant(Alinhar(Digitos(a.CEST), 7))});
                if (lCest)
                    pProduto->Campo(QStringLiteral("FK_CEST"))->SetAsInteger(lCest);
            }
        } catch (...) {
            // Restores the flag before rethrowing, or the product would keep it switched off after
            // a failed lookup.
            pProduto->SetAdicionarInfo(lAdicionar);
            throw;
        }
        pProduto->SetAdicionarInfo(lAdicionar);
        if (!lMarca.isEmpty()) {
            lMarcaId = Procurar(t, QStringLiteral("select ID from PRODUTO_MARCA where UPPER(DESCRICAO) = :P0"),
                                {Variant(lMarca)});
            if (!lMarcaId && lCadastrar)
                lMarcaId = Inserir(t, QStringLiteral("GEN_PRODUTO_MARCA"),
                                   QStringLiteral("insert into PRODUTO_MARCA (ID, DESCRICAO) values (:ID, :P0)"),
                                   {Variant(lMarca)});
            else if (!lMarcaId)
                lObservacao << QStringLiteral("MARCA: ") + lMarca;
        }
        // The subgroup has already taken the group's name if it was blank, so it is a blank group
        // that skips this block, even when a subgroup came.
        if (!lGrupo.isEmpty() && !lSubGrupo.isEmpty()) {
            lGrupoId = Procurar(t, QStringLiteral("select ID from PRODUTO_GRUPO where UPPER(DESCRICAO) = :P0"),
                                {Variant(lGrupo)});
            if (!lGrupoId && lCadastrar)
                lGrupoId = Inserir(t, QStringLiteral("GEN_PRODUTO_GRUPO_ID"),
                                   QStringLiteral("insert into PRODUTO_GRUPO (ID, DESCRICAO) values (:ID, :P0)"),
                                   {Variant(lGrupo)});
            else if (!lGrupoId)
                lObservacao << QStringLiteral("GRUPO: ") + lGrupo;
            if (lGrupoId) {
                // Searched within the group, since the same subgroup name may exist under several
                // groups.
                lSubGrupoId = Procurar(t,
                                       QStringLiteral("select ID from PRODUTO_SUBGRUPO where UPPER(DESCRICAO) = :P0 "
                                                      "and FK_PRODUTO_GRUPO = :P1"),
                                       {Variant(lSubGrupo), Variant(lGrupoId)});
                if (!lSubGrupoId && lCadastrar)
                    lSubGrupoId = Inserir(t, QStringLiteral("GEN_PRODUTO_SUBGRUPO_ID"),
                                          QStringLiteral("insert into PRODUTO_SUBGRUPO (ID, FK_PRODUTO_GRUPO, DESCRICAO) "
                                                         "values (:ID, :P1, :P0)"),
                                          {Variant(lSubGrupo), Variant(lGrupoId)});
            }
            // When the group itself is unknown, both names are noted, one line for each.
            if (!lSubGrupoId && !lCadastrar)
                lObservacao << QStringLiteral("SUBGRUPO: ") + lSubGrupo;
        }
        t->Commit();
        // Set after the commit, so the product does not point to rows that a rollback would
        // remove.
        if (lMarcaId)
            pProduto->Campo(QStringLiteral("FK_PRODUTO_MARCA"))->SetAsInteger(lMarcaId);
        if (lSubGrupoId)
            pProduto->Campo(QStringLiteral("FK_PRODUTO_SUBGRUPO"))->SetAsInteger(lSubGrupoId);
        pProduto->Campo(QStringLiteral("OBSERVACAO"))->SetAsString(lObservacao.join(QStringLiteral("\r\n")).trimmed());
        if (Digitos(pProduto->Campo(QStringLiteral("LKP_CF"))->AsString()) != Digitos(a.NCM)
            && Digitos(pProduto->Campo(QStringLiteral("LKP_CEST_COD"))->AsString()) != Digitos(a.CEST)) {
            pProdutoCodigoBarra->Campo(QStringLiteral("STATUS"))->SetAsInteger(2);
            pProdutoCodigoBarra->Campo(QStringLiteral("VALIDADO"))->SetAsInteger(1);
        }
    } catch (const std::exception &e) {
        // A failure such as no internet arrives before StartTransaction, when there is nothing to
        // roll back.
        if (t->InTransaction())
            t->Rollback();
        const auto *x = dynamic_cast<const Exception *>(&e);
        r.PossuiValidacao = true;
        r.Validacao = x ? x->Message() : QString::fromUtf8(e.what());
    }
    return r;
}

/*
 * Turns a key typed on a screen into the text of its row. The public functions differ only in the
 * table, key column, text column and condition they pass to TextoDe, which checks the key and
 * makes the query. An empty result covers both a bad key and a missing row.
 */
#include "consulta/TTextosChave.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"

namespace {

// pCampo goes into the query as written, so it can be an expression as well as a column name.
// pCondicao narrows the rows beyond the key; its default adds no condition.
QString TextoDe(const Variant &pChave, const char *pTabela, const char *pCampoChave, const char *pCampo,
                const char *pCondicao = "")
{
    bool lOk = false;
    // Surrounding blanks are accepted, so " 12 " becomes 12. An empty text, "12a", "1.5" or a
    // number beyond 32 bits fails and returns before the database is asked.
    const qint32 lChave = Texto(pChave).trimmed().toInt(&lOk);
    if (!lOk || !TBaseDadosPadrao::BD())
        return QString();
    // Read fresh: a row registered meanwhile in another screen shows at once.
    return Texto(TBaseDadosPadrao::BD()->GetLookup(Variant(lChave), S(pCampoChave), S(pTabela), S(pCampo), S(pCondicao),
                                                   nullptr, false))
        .trimmed();
}

}  // namespace

QString TextosChave::Empresa(const Variant &pChave)
{
    return TextoDe(pChave, "CADASTRO", "ID", "FANTASIA", "CHK_EMPRESA = 'S'");
}

QString TextosChave::Fantasia(const Variant &pChave)
{
    return TextoDe(pChave, "CADASTRO", "ID", "FANTASIA");
}

QString TextosChave::RazaoSocial(const Variant &pChave)
{
    return TextoDe(pChave, "CADASTRO", "ID", "RAZAO_SOCIAL");
}

QString TextosChave::Cliente(const Variant &pChave)
{
    return TextoDe(pChave, "CADASTRO", "ID", "RAZAO_SOCIAL", "CHK_CLIENTE = 'S'");
}

QString TextosChave::ClienteNome(const Variant &pChave)
{
    // coalesce moves on to the corporate name when the trade name is null.
    return TextoDe(pChave, "CADASTRO", "ID", "coalesce(FANTASIA, RAZAO_SOCIAL)", "CHK_CLIENTE = 'S'");
}

QString TextosChave::TabelaPreco(const Variant &pChave)
{
    return TextoDe(pChave, "TABELA_PRECO", "ID", "DESCRICAO");
}

QString TextosChave::SituacaoPedido(const Variant &pChave)
{
    return TextoDe(pChave, "PEDIDO_SITUACAO", "ID", "DESCRICAO");
}

QString TextosChave::EmpresaRazaoSocial(const Variant &pChave)
{
    return TextoDe(pChave, "CADASTRO", "ID", "RAZAO_SOCIAL", "CHK_EMPRESA = 'S'");
}

QString TextosChave::EmpresaNome(const Variant &pChave)
{
    return TextoDe(pChave, "CADASTRO", "ID", "coalesce(FANTASIA, RAZAO_SOCIAL)", "CHK_EMPRESA = 'S'");
}

QString TextosChave::NaturezaCfop(const Variant &pChave)
{
    return TextoDe(pChave, "CFOP", "ID", "NATUREZA_OPERACAO");
}

QString TextosChave::CodigoCfop(const Variant &pChave)
{
    return TextoDe(pChave, "CFOP", "ID", "CFOP");
}

QString TextosChave::ICMS(const Variant &pChave)
{
    return TextoDe(pChave, "ICMS", "ID", "DESCRICAO");
}

QString TextosChave::FCP(const Variant &pChave)
{
    return TextoDe(pChave, "FCP", "ID", "DESCRICAO");
}

QString TextosChave::TipoPedido(const Variant &pChave)
{
    return TextoDe(pChave, "TIPO_PEDIDO", "ID", "DESCRICAO");
}

QString TextosChave::Municipio(const Variant &pChave)
{
    // Keyed by CODIGO_MUNICIPIO, where the other functions here use ID.
    return TextoDe(pChave, "UF_MUNICIPIO_IBGE", "CODIGO_MUNICIPIO", "MUNICIPIO");
}

QString TextosChave::Produto(const Variant &pChave)
{
    return TextoDe(pChave, "PRODUTO", "ID", "DESCRICAO");
}

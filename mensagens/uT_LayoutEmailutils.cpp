/*
 * Fills e-mail templates with the values of a database row and supplies the public consultation
 * addresses of fiscal documents. SubstituirCampos loads the template, builds the tag catalogue for
 * its kind and runs Substituir over subject and text. Substituir looks for tags among the fields
 * of the query, and the catalogue only decides how a value is written. The link tag is the
 * exception: its value is worked out from the document's model instead of the field's content.
 */
#include "mensagens/uT_LayoutEmailutils.h"

#include <memory>

#include "Auxiliares.h"
#include "DateUtils.h"
#include "SysUtils.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "nfe/ws/TDOZuNFe.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "dznConversao.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"

namespace {

// Each pair is a field name and the number of its TEmailCampoTipo: "2" writes NOTA_VALOR_TOTAL as
// money, "5" sends LINK_CONSULTA to LinkConsulta. "1" has no case of its own in Valor and ends as
// plain text. The order here fixes the positions ListaByTipo returns.
const char *const kTags[][2] = {
    {"NOTA_NUMERO", "1"},          {"NOTA_SERIE", "0"},         {"NOTA_DATA_EMISSAO", "3"},
    {"NOTA_DATA_HORA_EMISSAO", "4"}, {"NOTA_CHAVE_ACESSO", "0"}, {"NOTA_VALOR_TOTAL", "2"},
    {"EMPRESA_RAZAO_SOCIAL", "0"}, {"EMPRESA_CNPJ", "0"},       {"EMPRESA_IE", "0"},
    {"EMPRESA_EMAIL", "0"},        {"EMPRESA_FONE", "0"},       {"EMPRESA_UF", "0"},
    {"CLIENTE_RAZAO_SOCIAL", "0"}, {"CLIENTE_CNPJ_CPF", "0"},   {"LINK_CONSULTA", "5"},
};

QString Configurado(const char *pNome, const char *pPadrao)
{
    const QString v = GetConfiguracaoOculta(pNome).trimmed();
    return v.isEmpty() ? QString::fromLatin1(pPadrao) : v;
}

QString LinkConsulta(TAbsQuery *pQuery)
{
    const TAbsField *m = pQuery->FindField(S("MODELO_DOC_FISCAL"));
    // A missing or null model becomes -1 and ends in the exception, like a model without a page.
    switch (m && !m->IsNull() ? m->AsInteger() : -1) {
    case 24:
        return T_LayoutEmailutils::EnderecoConsultaNFe();
    case 32:
        return T_LayoutEmailutils::EnderecoConsultaCFe();
    case 33: {
        const TAbsField *uf = pQuery->FindField(S("EMPRESA_UF"));
        const TAbsField *amb = pQuery->FindField(S("AMBIENTE"));
        const TAbsField *emp = pQuery->FindField(S("EMPRESA_ID"));
        // Only this model's text brings its own line break and introduction. An AMBIENTE of 0 is
        // production; missing or null counts as homologation, and a missing company as 0.
        return S("\r") + S("Consulte pela Chave de Acesso em ")
               + T_LayoutEmailutils::EnderecoConsultaNFCe(uf ? uf->AsString() : QString(),
                                                        amb && !amb->IsNull() && amb->AsInteger() == 0,
                                                        emp && !emp->IsNull() ? emp->AsInteger() : 0);
    }
    default:
        throw TExceptionValidacao(S("Modelo não esperado!"));
    }
}

QString Valor(TAbsQuery *pQuery, TAbsField &f, const QList<TOtr_LayoutEmail::TLinha> &pTags)
{
    TEmailCampoTipo lTipo = TEmlCmpTp_String;
    for (const TOtr_LayoutEmail::TLinha &t : pTags)
        if (t.Descricao == f.FieldName()) {
            lTipo = t.CampoTipo;
            break;
        }
    switch (lTipo) {
    case TEmlCmpTp_Float:
        return S("R$ ") + FormatFloat(S(",0.00"), f.AsFloat());
    case TEmlCmpTp_Date:
        return f.IsNull() ? QString() : FormatDateTime(S("dd/mm/yyyy"), f.AsDateTime());
    case TEmlCmpTp_DateTime:
        return f.IsNull() ? QString() : FormatDateTime(S("dd/mm/yyyy hh:mm:ss"), f.AsDateTime());
    case TEmlCmpTp_Custom:
        return LinkConsulta(pQuery);
    default:
        // A field the catalogue does not offer for this kind is written as its text, like a string tag.
        return f.IsNull() ? QString() : f.AsString();
    }
}

}  // namespace

void TOtr_LayoutEmail::PopulaListagem()
{
    // Appends to the list, so a second call on the same object would double it. The fifteen tags
    // are entered for each kind: NFE takes positions 0 to 14 and NFE_Boleto 15 to 29.
    for (TEmailTemplate lTipo : {TEmlTmpt_NFE, TEmlTmpt_NFE_Boleto})
        for (const auto &t : kTags)
            FRecListagem.append({S(t[0]), lTipo, TEmailCampoTipo(QByteArray(t[1]).toInt())});
}

QList<TOtr_LayoutEmail::TLinha> TOtr_LayoutEmail::ListaByTipo(TEmailTemplate pTipo) const
{
    QList<TLinha> r;
    for (int i = 0; i < FRecListagem.size(); ++i)
        if (FRecListagem.at(i).Tipo == pTipo)
            r.append({i, FRecListagem.at(i).Descricao, FRecListagem.at(i).CampoTipo});
    return r;
}

QString T_LayoutEmailutils::EnderecoConsultaNFe()
{
    return Configurado("URL_CONSULTA_NFE", "https://www.nfe.fazenda.gov.br")
           + S("/portal/consulta.aspx?tipoConsulta=completa");
}

QString T_LayoutEmailutils::EnderecoConsultaCFe()
{
    return Configurado("URL_CONSULTA_CFE", "https://satsp.fazenda.sp.gov.br")
           + S("/COMSAT/Public/ConsultaPublica/ConsultaPublicaCfe.aspx");
}

QString T_LayoutEmailutils::EnderecoConsultaNFCe(const QString &pUF, bool pProducao, qint32 pEmpresaID)
{
    double lVersao = 4.00;
    if (TSysCfgEmpresa *e = GSysCfg() ? GSysCfg()->Empresa(pEmpresaID) : nullptr) {
        static const double kVersoes[] = {2.00, 3.00, 3.10, 4.00};
        // qBound keeps the index inside the four versions whatever the setting holds; without a
        // configuration or company 4.00 stays.
        lVersao = kVersoes[qBound(0, int(e->Fiscal()->NFe()->NFeVersao), 3)];
    }
    std::unique_ptr<TDOZuNFe> lNFe(TDOZuDFe::Create<TDOZuNFe>());
    lNFe->Configuracoes().Geral().SetModeloDF(moNFCe);
    return lNFe->GetURLConsultaNFCe(SiglaUFParaCodigoIBGE(pUF), pProducao ? taProducao : taHomologacao, lVersao)
        .trimmed();
}

QString T_LayoutEmailutils::Substituir(const QString &pTexto, TAbsQuery *pQuery,
                                       const QList<TOtr_LayoutEmail::TLinha> &pTags)
{
    // r receives the values while w, the unread rest of the original text, drives the search, so
    // braces inside a filled value are not scanned for tags.
    QString r = pTexto;
    QString w = pTexto;
    while (!w.isEmpty() && w.contains(QLatin1Char('{'))) {
        const qsizetype p = w.indexOf(QLatin1Char('{'));
        // A single brace opens no tag: in "{x} {{A}}" the scan goes on after the first closing
        // brace, with " {{A}}".
        if (p + 1 >= w.size() || w.at(p + 1) != QLatin1Char('{')) {
            const qsizetype f = w.indexOf(QLatin1Char('}'));
            w = f < 0 ? w.mid(p + 1) : w.mid(f + 1);
            continue;
        }
        const qsizetype q = w.indexOf(QLatin1Char('}'));
        // q is the first of the two closing braces, hence the 2: in "{{AB}}" p is 0, q is 4 and
        // the length is 6.
        const qsizetype lTamanho = q - p + 2;
        const QString lCandidato = q >= 0 && lTamanho > 0 ? w.mid(p, lTamanho) : QString();
        for (int i = 0; i < pQuery->FieldCount(); ++i) {
            TAbsField &f = pQuery->Field(i);
            const QString lTag = S("{{") + f.FieldName() + S("}}");
            if (lTag == lCandidato) {
                // All occurrences go at once, and the value is worked out only for a tag the text
                // uses, so an unexpected model raises only where LINK_CONSULTA appears. A tag that
                // matches no field, case included, stays as written.
                r.replace(lTag, Valor(pQuery, f, pTags));
                break;
            }
        }
        w = q < 0 ? w.mid(1) : w.mid(q + 2);
    }
    return r;
}

T_SubstituirCampos_Result T_LayoutEmailutils::SubstituirCampos(TAbsQuery *pQuery, qint32 pLayout)
{
    T_SubstituirCampos_Result r;
    int lTipo = 0;
    {
        // The enclosing block ends the read transaction before the texts are filled.
        TAbsTransactionReadOnly t(TBaseDadosPadrao::BD());
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(S("Select * from EMAIL_TEMPLATE where ID = :ID"));
        q.ParamByName(S("ID")).SetAsInteger(pLayout);
        q.Open();
        if (!q.Eof()) {
            const auto Texto = [&](const char *n) {
                const TAbsField &f = q.FieldByName(S(n));
                return f.IsNull() ? QString() : f.AsString();
            };
            r.Assunto = Texto("ASSUNTO");
            r.Texto = Texto("TEXTO");
            lTipo = q.FieldByName(S("TIPO")).IsNull() ? 0 : q.FieldByName(S("TIPO")).AsInteger();
        }
        q.Close();
        t.Commit();
    }
    // Covers a missing template as well as a blank one; no value is computed then.
    if (r.Assunto.isEmpty() && r.Texto.isEmpty())
        return r;
    TOtr_LayoutEmail lCatalogo;
    lCatalogo.PopulaListagem();
    const QList<TOtr_LayoutEmail::TLinha> lTags = lCatalogo.ListaByTipo(TEmailTemplate(lTipo));
    r.Assunto = Substituir(r.Assunto, pQuery, lTags);
    r.Texto = Substituir(r.Texto, pQuery, lTags);
    return r;
}

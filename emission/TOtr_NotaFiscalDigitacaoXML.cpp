/*
 * Keeps the NOTA_FISCAL_NFE row of an invoice issued by someone else, either typed in or taken
 * from an XML file. For typing, Abrir loads or starts the row, the fields are filled in, and
 * Concluir posts and writes it, with DataSetBeforePost hooked to the post. ImportarArquivo and
 * LerIdentificacao are static and work without that data set: they parse the XML with a TDOZuNFe
 * component of their own.
 */
#include "emission/TOtr_NotaFiscalDigitacaoXML.h"

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TDOZuNFe.h"
#include "TNFETipos.h"
#include "TNFe.h"
#include "TNotasFiscais.h"
#include "TOtr_NotaFiscalNFEXML.h"
#include "TPZ_Validacao.h"
#include "uT_TipoComumException.h"

void TOtr_NotaFiscalDigitacaoXML::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("FK_NOTA_FISCAL"), S("ID")});
    DefTabela().TableName = S("NOTA_FISCAL_NFE");
    DefTabela().Generator = S("GEN_NOTA_FISCAL_NFE");
    DefTabela().GeneratorField = S("ID");
    // Limiting the select to this one type keeps Abrir and Apagar off the invoice's rows of other
    // types.
    DefTabela().SQL_Select = S("SELECT NF.* FROM NOTA_FISCAL_NFE NF\nWHERE NF.FK_NOTA_FISCAL = :FK_NOTA_FISCAL\n"
                               "AND XML_TIPO = ") +
                             QString::number(NfeXmlTp_EmissaoTerceiros);
}

void TOtr_NotaFiscalDigitacaoXML::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *) {
        Campo(S("XML_TIPO"))->SetAsInteger(NfeXmlTp_EmissaoTerceiros);
        Campo(S("AMBIENTE"))->SetAsInteger(0);
        Campo(S("ZELNAR_ENVIADO"))->SetAsString(S("S"));
    };
    DtSet()->BeforePost = [this](TDataSet *) { DataSetBeforePost(); };
    Campo(S("DATA_RECEBIMENTO"))->SetEditMask(S("99/99/9999 99:99:99;1;"));
}

void TOtr_NotaFiscalDigitacaoXML::DataSetBeforePost()
{
    // The required fields are checked only in status DtSetSt_Browsing and not while the row is
    // being deleted, so a blank field doesn't stop a deletion.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    ExigirCampo(S("CHAVE_ACESSO"), S("CHAVE DE ACESSO NÃO PODE FICAR EM BRANCO"));
    ExigirCampo(S("PROTOCOLO_AUTORIZACAO"), S("PROTOCOLO NÃO PODE FICAR EM BRANCO"));
    ExigirCampo(S("DATA_RECEBIMENTO"), S("DATA DE RECEBIMENTO NÃO PODE FICAR EM BRANCO"));
}

void TOtr_NotaFiscalDigitacaoXML::Abrir(qint32 pNotaFiscalId)
{
    LoadFromDB({Variant(pNotaFiscalId)});
    if (DtSet()->IsEmpty())
        Incluir();
    else
        Editar();
}

void TOtr_NotaFiscalDigitacaoXML::Concluir(qint32 pNotaFiscalId, const QString &pChave)
{
    const QString lChave = pChave.trimmed();
    // Measured on the trimmed key, before a field is touched: 44 characters plus a trailing blank
    // pass, 45 are refused.
    if (lChave.size() > 44)
        throw TExceptionValidacao(S("Chave de Acesso maior que 44 dígitos!"));
    if (lChave.isEmpty())
        Campo(S("CHAVE_ACESSO"))->Clear();
    else
        Campo(S("CHAVE_ACESSO"))->SetAsString(lChave);
    // OnNewRecord sets no invoice, so the link is written here, before Gravar posts the row.
    Campo(S("FK_NOTA_FISCAL"))->SetAsInteger(pNotaFiscalId);
    Gravar();
    SendToDB();
}

bool TOtr_NotaFiscalDigitacaoXML::Apagar(qint32 pNotaFiscalId)
{
    LoadFromDB({Variant(pNotaFiscalId)});
    if (DtSet()->IsEmpty())
        return false;
    Excluir();
    SendToDB();
    return true;
}

bool TOtr_NotaFiscalDigitacaoXML::LerIdentificacao(const QByteArray &pXml, TPortaEmissaoNotaFiscal::TIdentificacao &pIde)
{
    std::unique_ptr<TDOZuNFe> lNFe(TDOZuDFe::Create<TDOZuNFe>());
    if (!lNFe->NotasFiscais().LoadFromString(pXml) || lNFe->NotasFiscais().IsEmpty())
        return false;
    const TIde &lIde = lNFe->NotasFiscais().Items(0).NFe().Ide;
    pIde.Numero = lIde.nNF;
    pIde.Serie = QString::number(lIde.serie);
    pIde.Emissao = lIde.dEmi;
    // Number 0 counts as no document, although pIde has been filled by then, so callers must go by
    // the result and not by pIde.
    return lIde.nNF != 0;
}

void TOtr_NotaFiscalDigitacaoXML::ImportarArquivo(qint32 pNotaFiscalId, const QString &pArquivo)
{
    std::unique_ptr<TDOZuNFe> lNFe(TDOZuDFe::Create<TDOZuNFe>());
    if (!lNFe->NotasFiscais().LoadFromFile(pArquivo))
        throw TExceptionValidacao(S("O arquivo %1 não contém uma NF-e.").arg(pArquivo));
    const TNFe &n = lNFe->NotasFiscais().Items(0).NFe();
    // Key and protocol are both read from the authorisation part of the document, so an XML that
    // lacks either one stops here.
    if (n.procNFe.chNFe.trimmed().isEmpty() || n.procNFe.nProt.trimmed().isEmpty())
        throw TExceptionValidacao(S("O arquivo %1 não contém a autorização da NF-e.").arg(pArquivo));
    // The environment is the one the supplier issued in, as the document says.
    const bool lProducao = n.Ide.tpAmb == taProducao;
    // A production document is refused on a database limited to homologation, before anything is
    // written.
    if (lProducao && TPZ_Validacao::HomologacaoOnly())
        throw TExceptionValidacao(S("Não é permitido gerar no ambiente de produção nessa Base!"));
    std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr));
    // Must come before the assignments below, which it would otherwise wipe out.
    x->LimparVariaveis();
    x->NotaFiscalId = pNotaFiscalId;
    x->XMLFile = pArquivo;
    x->ChaveDeAcesso = n.procNFe.chNFe;
    x->Protocolo = n.procNFe.nProt;
    x->DataRecebimento = n.procNFe.dhRecbto;
    x->XMLTipo = NfeXmlTp_EmissaoTerceiros;
    x->DadosAddContingencia.clear();
    x->Ambiente = lProducao ? ParImpAmb_Producao : ParImpAmb_Homologacao;
    x->FileToDB();
}

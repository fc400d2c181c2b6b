/*
 * Moves fiscal XML between files and the NOTA_FISCAL_NFE table, using the object's public
 * variables as both input and output. FileToDB stores a file or text, updating the matching row or
 * inserting one, and then resets the variables. DBToFile goes the other way: it loads the newest
 * matching row into the variables and writes its XML under a name built from key and kind. LerXML
 * returns just the bytes. Each database step runs in its own transaction, rolled back and rethrown
 * on error.
 */
#include "TOtr_NotaFiscalNFEXML.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "uT_TipoComumException.h"

namespace {

// Zero stands for "no link" in the variables, but a foreign key column needs null for that, since
// 0 would point to a row.
void InteiroOuNulo(TAbsParam &p, qint32 v)
{
    if (v == 0)
        p.Clear();
    else
        p.SetAsInteger(v);
}

// The six-digit event code of an event kind; empty for documents.
QString CodigoEvento(int pTipo)
{
    // Own and third-party kinds of the same event share a code, because the code names the event
    // and not who issued the invoice.
    switch (pTipo) {
    case NfeXmlTp_EmissaoPropriaCancelada:
    case NfeXmlTp_EmissaoTerceirosCancelada:
    case NfeXmlTp_CFEEmissaoPropriaCancelada:
        return S("110111");
    case NfeXmlTp_EmissaoPropriaCartaCorrecao:
    case NfeXmlTp_EmissaoTerceirosCartaCorrecao:
        return S("110110");
    case NfeXmlTp_ManiDestOperacaoCiencia:
    case NfeXmlTp_ManiDestTerceirosOperacaoCiencia:
        return S("210210");
    case NfeXmlTp_ManiDestOperacaoConfirmada:
    case NfeXmlTp_ManiDestTerceirosOperacaoConfirmada:
        return S("210200");
    case NfeXmlTp_ManiDestOperacaoDesconhecida:
    case NfeXmlTp_ManiDestTerceirosOperacaoDesconhecida:
        return S("210220");
    case NfeXmlTp_ManiDestOperacaoNaoRealizada:
    case NfeXmlTp_ManiDestTerceirosOperacaoNaoRealizada:
        return S("210240");
    case NfeXmlTp_ComprovanteEntrega:
        return S("110130");
    case NfeXmlTp_ComprovanteEntregaCancelamento:
        return S("110131");
    case NfeXmlTp_InsucessoEntrega:
        return S("110192");
    case NfeXmlTp_InsucessoEntregaCancelamento:
        return S("110193");
    // The SAT cancellation also ends here: it has no event code, and NomeArquivo gives it the
    // "-cfe.xml" name.
    default:
        return QString();
    }
}

// Relies on the four CFE kinds being neighbours in TNFEXmlTipo, ordinals 14 to 17. Since values
// are only appended, a new NFC-e kind would fall outside this range and need its own test.
bool TipoNFCe(int pTipo)
{
    return pTipo >= NfeXmlTp_CFEEmissaoPropria && pTipo <= NfeXmlTp_CFEEmissaoPropriaDenegada;
}

}  // namespace

TOtr_NotaFiscalNFEXML::TOtr_NotaFiscalNFEXML(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

TOtr_NotaFiscalNFEXML::~TOtr_NotaFiscalNFEXML() = default;

// Puts the variables back to a normal own invoice in production with no links. FileToDB calls it
// on leaving, so values of one document do not pass into the next.
void TOtr_NotaFiscalNFEXML::LimparVariaveis()
{
    NotaFiscalId = 0;
    NotaFiscalCorrecaoID = 0;
    NotaFiscalCompEntID = 0;
    NotaFiscalNSUManDest = 0;
    XMLFile.clear();
    XMLText.clear();
    ChaveDeAcesso.clear();
    Protocolo.clear();
    DataRecebimento = 0;
    NFEStatus = NFeSt_Processando;
    Ambiente = ParImpAmb_Producao;
    QrCode.clear();
    XMLTipo = NfeXmlTp_EmissaoPropriaNormal;
    DadosAddContingencia.clear();
    AtualizaFiscal = false;
}

// For callers that do not need the row's ID: starting from 0 lets the generator number a new row.
bool TOtr_NotaFiscalNFEXML::FileToDB()
{
    qint32 lID = 0;
    return FileToDB(lID);
}

// pID works both ways. Going in, it is the ID wanted for a new row, or 0 to have one generated;
// coming out, it is the ID of the row written. An existing row keeps its own ID whatever was
// passed.
bool TOtr_NotaFiscalNFEXML::FileToDB(qint32 &pID)
{
    // The destructor resets the variables on every way out, exceptions included. A caller that
    // wants to try again must therefore set all of them again.
    struct TLimpar {
        TOtr_NotaFiscalNFEXML *o;
        ~TLimpar() { o->LimparVariaveis(); }
    } lLimpar{this};

    QByteArray lConteudo;
    // The file comes first. A name that does not lead to an existing file is passed over in favour
    // of XMLText, and only when that is blank too does the call fail.
    if (!XMLFile.isEmpty() && QFileInfo(XMLFile).isFile()) {
        QFile f(XMLFile);
        if (!f.open(QIODevice::ReadOnly))
            throw TExceptionValidacao(S("Arquivo invalido!"));
        lConteudo = f.readAll();
    } else if (!XMLText.trimmed().isEmpty()) {
        // Trimming serves only the test for blank text; the text is stored with its spaces,
        // encoded as UTF-8.
        lConteudo = XMLText.toUtf8();
    } else {
        throw TExceptionValidacao(S("Arquivo invalido!"));
    }
    // Only a blank key is refused here. NomeArquivo later needs at least one digit in it to name a
    // file.
    if (ChaveDeAcesso.trimmed().isEmpty())
        throw TExceptionValidacao(S("Chave de acesso invalida!"));

    // The checks above come before the transaction starts, so their exceptions leave nothing to
    // roll back.
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        TAbsQuery lBusca(t);
        QString lSQL = S("select first 1 ID from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = :NOTA and XML_TIPO = :TIPO");
        // An invoice may hold several rows of one kind, such as its letters. Without these two
        // conditions a second letter would overwrite the newest one instead of getting its own
        // row.
        if (NotaFiscalCorrecaoID != 0)
            lSQL += S(" and FK_NOTA_FISCAL_CORRECAO = :CORRECAO");
        if (NotaFiscalCompEntID != 0)
            lSQL += S(" and FK_NOTA_FISCAL_COMP_ENT = :COMP_ENT");
        lBusca.SQL().SetText(lSQL + S(" order by ID desc"));
        lBusca.ParamByName(S("NOTA")).SetAsInteger(NotaFiscalId);
        lBusca.ParamByName(S("TIPO")).SetAsInteger(int(XMLTipo));
        if (NotaFiscalCorrecaoID != 0)
            lBusca.ParamByName(S("CORRECAO")).SetAsInteger(NotaFiscalCorrecaoID);
        if (NotaFiscalCompEntID != 0)
            lBusca.ParamByName(S("COMP_ENT")).SetAsInteger(NotaFiscalCompEntID);
        lBusca.Open();
        const bool lExiste = !lBusca.Eof();
        // With row 12 found, the ID is 12 even if pID is 50. With no row, 50 is used as given, and
        // 0 goes on to the generator.
        qint32 lID = lExiste ? lBusca.Field(0).AsInteger() : pID;
        lBusca.Close();
        if (!lExiste && lID == 0)
            lID = t->AbsDataBase()->GetAutoIncrement(S("GEN_NOTA_FISCAL_NFE"), t);

        TAbsQuery q(t);
        // Both statements use the same parameter names, so the one block of assignments below
        // serves either. A new column has to be added to both texts and to that block.
        q.SQL().SetText(
            lExiste ? S("update NOTA_FISCAL_NFE set FK_NOTA_FISCAL = :FK_NOTA_FISCAL, CHAVE_ACESSO = :CHAVE_ACESSO, "
                        "PROTOCOLO_AUTORIZACAO = :PROTOCOLO_AUTORIZACAO, DATA_RECEBIMENTO = :DATA_RECEBIMENTO, "
                        "XML_ARQUIVO = :XML_ARQUIVO, XML_TIPO = :XML_TIPO, "
                        "DADOS_ADICIONAIS_CONTINGENCIA = :DADOS_ADICIONAIS_CONTINGENCIA, AMBIENTE = :AMBIENTE, "
                        "FK_NOTA_FISCAL_CORRECAO = :FK_NOTA_FISCAL_CORRECAO, FK_NOTA_FISCAL_COMP_ENT = :FK_NOTA_FISCAL_COMP_ENT, "
                        "FK_NOTA_FISCAL_NSU_MAN_DEST = :FK_NOTA_FISCAL_NSU_MAN_DEST, QR_CODE = :QR_CODE where ID = :ID")
                    : S("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, CHAVE_ACESSO, PROTOCOLO_AUTORIZACAO, "
                        "DATA_RECEBIMENTO, XML_ARQUIVO, XML_TIPO, DADOS_ADICIONAIS_CONTINGENCIA, AMBIENTE, "
                        "FK_NOTA_FISCAL_CORRECAO, FK_NOTA_FISCAL_COMP_ENT, FK_NOTA_FISCAL_NSU_MAN_DEST, QR_CODE) values "
                        "(:ID, :FK_NOTA_FISCAL, :CHAVE_ACESSO, :PROTOCOLO_AUTORIZACAO, :DATA_RECEBIMENTO, :XML_ARQUIVO, "
                        ":XML_TIPO, :DADOS_ADICIONAIS_CONTINGENCIA, :AMBIENTE, :FK_NOTA_FISCAL_CORRECAO, "
                        ":FK_NOTA_FISCAL_COMP_ENT, :FK_NOTA_FISCAL_NSU_MAN_DEST, :QR_CODE)"));
        q.ParamByName(S("ID")).SetAsInteger(lID);
        InteiroOuNulo(q.ParamByName(S("FK_NOTA_FISCAL")), NotaFiscalId);
        q.ParamByName(S("CHAVE_ACESSO")).SetAsString(ChaveDeAcesso.trimmed());
        q.ParamByName(S("PROTOCOLO_AUTORIZACAO")).SetAsString(Protocolo);
        // A TDateTime of 0 means no date; written as it is, it would be stored as 30 December
        // 1899.
        if (DataRecebimento > 0)
            q.ParamByName(S("DATA_RECEBIMENTO")).SetAsDateTime(DataRecebimento);
        else
            q.ParamByName(S("DATA_RECEBIMENTO")).Clear();
        q.ParamByName(S("XML_ARQUIVO")).SetAsBlob(lConteudo);
        q.ParamByName(S("XML_TIPO")).SetAsInteger(int(XMLTipo));
        q.ParamByName(S("DADOS_ADICIONAIS_CONTINGENCIA")).SetAsString(DadosAddContingencia);
        q.ParamByName(S("AMBIENTE")).SetAsInteger(int(Ambiente));
        InteiroOuNulo(q.ParamByName(S("FK_NOTA_FISCAL_CORRECAO")), NotaFiscalCorrecaoID);
        InteiroOuNulo(q.ParamByName(S("FK_NOTA_FISCAL_COMP_ENT")), NotaFiscalCompEntID);
        InteiroOuNulo(q.ParamByName(S("FK_NOTA_FISCAL_NSU_MAN_DEST")), NotaFiscalNSUManDest);
        q.ParamByName(S("QR_CODE")).SetAsString(QrCode);
        q.ExecSQL();
        t->Commit();
        // Set only after the commit, so a failure leaves the caller's value as it was.
        pID = lID;
    } catch (...) {
        t->Rollback();
        throw;
    }
    return true;
}

// Keeps only the key's digits, so no path separator or other sign from a stored key reaches the
// file name. An own cancellation gives "<digits>-110111-procEventoNFe.xml".
QString TOtr_NotaFiscalNFEXML::NomeArquivo(const QString &pChave, int pXMLTipo)
{
    QString lDigitos;
    for (const QChar c : pChave)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            lDigitos += c;
    if (lDigitos.isEmpty())
        throw TExceptionValidacao(S("Chave de acesso invalida!"));
    // Event kinds are settled first; the switch below names only what has no event code, and
    // normal, denied and third-party invoices share "-nfe.xml".
    const QString lEvento = CodigoEvento(pXMLTipo);
    if (!lEvento.isEmpty())
        return lDigitos + QLatin1Char('-') + lEvento + S("-procEventoNFe.xml");
    switch (pXMLTipo) {
    case NfeXmlTp_EmissaoPropriaInutilizada:
    case NfeXmlTp_CFEEmissaoPropriaInutilizada:
        return lDigitos + S("-procInutNFe.xml");
    case NfeXmlTp_SATEmissaoPropria:
    case NfeXmlTp_SATEmissaoPropriaCancelada:
        return lDigitos + S("-cfe.xml");
    default:
        return lDigitos + S("-nfe.xml");
    }
}

// Finds the folder set up for the company that issued the invoice. Without an invoice, a settings
// row or a filled-in folder, it falls back to the user's documents folder.
QString TOtr_NotaFiscalNFEXML::PastaPadrao(int pXMLTipo)
{
    QString lPasta;
    if (NotaFiscalId != 0) {
        TAbsTransaction *t = Transaction();
        t->StartTransaction();
        try {
            TAbsQuery q(t);
            q.SQL().SetText(S("select P.NFE_DIRETORIO_REPOSITORIO, P.NFCE_DIRETORIO_REPOSITORIO from NOTA_FISCAL N "
                              "join PARAMETROS_IMPRESSO P on (P.FK_EMPRESA = N.FK_EMPRESA) where N.ID = :ID"));
            q.ParamByName(S("ID")).SetAsInteger(NotaFiscalId);
            q.Open();
            // The index follows the select list: 0 is the NF-e folder, 1 the NFC-e folder.
            if (!q.Eof())
                lPasta = q.Field(TipoNFCe(pXMLTipo) ? 1 : 0).AsString().trimmed();
            q.Close();
            t->Commit();
        } catch (...) {
            t->Rollback();
            throw;
        }
    }
    if (lPasta.isEmpty())
        lPasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return lPasta;
}

// Reads the newest matching XML and leaves the object's variables untouched, unlike DBToFile. The
// result is empty both when no row matches and when the row has no content, so it cannot tell the
// two apart.
QByteArray TOtr_NotaFiscalNFEXML::LerXML(int pXMLTipo)
{
    const qint32 lNota = NotaFiscalId;
    QByteArray lBytes;
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        TAbsQuery q(t);
        QString lSQL = S("select first 1 XML_ARQUIVO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = :NOTA");
        // With kNFEXmlTipoQualquer the kind is not tested, and the newest row of the invoice wins
        // whatever its kind. The parameter is filled under the same test further down, because it
        // exists only when this text is added.
        if (pXMLTipo != kNFEXmlTipoQualquer)
            lSQL += S(" and XML_TIPO = :TIPO");
        // An invoice may hold several letters: the one asked for, as DBToFile reads it.
        if (NotaFiscalCorrecaoID != 0)
            lSQL += S(" and FK_NOTA_FISCAL_CORRECAO = :CORRECAO");
        q.SQL().SetText(lSQL + S(" order by ID desc"));
        q.ParamByName(S("NOTA")).SetAsInteger(lNota);
        if (pXMLTipo != kNFEXmlTipoQualquer)
            q.ParamByName(S("TIPO")).SetAsInteger(pXMLTipo);
        if (NotaFiscalCorrecaoID != 0)
            q.ParamByName(S("CORRECAO")).SetAsInteger(NotaFiscalCorrecaoID);
        q.Open();
        if (!q.Eof())
            lBytes = q.Field(0).AsBytes();
        q.Close();
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
    return lBytes;
}

// Returns false, with the variables unchanged, when no row matches. Otherwise they take the row's
// values before the file is written, so they stay loaded even if the writing then throws.
bool TOtr_NotaFiscalNFEXML::DBToFile(const QString &pPasta, int pXMLTipo)
{
    TAbsTransaction *t = Transaction();
    QByteArray lBytes;
    bool lAchou = false;
    t->StartTransaction();
    try {
        TAbsQuery q(t);
        QString lSQL = S("select first 1 * from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = :NOTA");
        if (pXMLTipo != kNFEXmlTipoQualquer)
            lSQL += S(" and XML_TIPO = :TIPO");
        if (NotaFiscalCorrecaoID != 0)
            lSQL += S(" and FK_NOTA_FISCAL_CORRECAO = :CORRECAO");
        q.SQL().SetText(lSQL + S(" order by ID desc"));
        q.ParamByName(S("NOTA")).SetAsInteger(NotaFiscalId);
        if (pXMLTipo != kNFEXmlTipoQualquer)
            q.ParamByName(S("TIPO")).SetAsInteger(pXMLTipo);
        if (NotaFiscalCorrecaoID != 0)
            q.ParamByName(S("CORRECAO")).SetAsInteger(NotaFiscalCorrecaoID);
        q.Open();
        if (!q.Eof()) {
            lAchou = true;
            lBytes = q.FieldByName(S("XML_ARQUIVO")).AsBytes();
            ChaveDeAcesso = q.FieldByName(S("CHAVE_ACESSO")).AsString();
            Protocolo = q.FieldByName(S("PROTOCOLO_AUTORIZACAO")).AsString();
            DataRecebimento = q.FieldByName(S("DATA_RECEBIMENTO")).AsDateTime();
            const int lTipo = q.FieldByName(S("XML_TIPO")).AsInteger();
            TryOrdinalToEnum(lTipo, XMLTipo);
            TryOrdinalToEnum(q.FieldByName(S("AMBIENTE")).AsInteger(), Ambiente);
            DadosAddContingencia = q.FieldByName(S("DADOS_ADICIONAIS_CONTINGENCIA")).AsString();
            // This variable is a filter going in and a result coming out. A later LerXML or
            // DBToFile on the same object will look for this row's letter unless it is set again.
            NotaFiscalCorrecaoID = q.FieldByName(S("FK_NOTA_FISCAL_CORRECAO")).AsInteger();
            NotaFiscalCompEntID = q.FieldByName(S("FK_NOTA_FISCAL_COMP_ENT")).AsInteger();
            NotaFiscalNSUManDest = q.FieldByName(S("FK_NOTA_FISCAL_NSU_MAN_DEST")).AsInteger();
            QrCode = q.FieldByName(S("QR_CODE")).AsString();
        }
        q.Close();
        // The transaction ends before any file work, and before PastaPadrao starts one of its own
        // on the same object.
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
    if (!lAchou)
        return false;

    // Uses the kind read from the row, not the one asked for: a request for any kind passes 255,
    // which would never select the NFC-e folder or the right file name.
    const QString lPasta = pPasta.trimmed().isEmpty() ? PastaPadrao(XMLTipo) : pPasta;
    if (!QDir().mkpath(lPasta))
        throw TExceptionValidacao(S("Não foi possível criar a pasta %1").arg(lPasta));
    const QString lArquivo = QDir(lPasta).filePath(NomeArquivo(ChaveDeAcesso, XMLTipo));
    // Whole or not at all: a failed write leaves no half file behind.
    QSaveFile f(lArquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(lBytes) != lBytes.size() || !f.commit())
        throw TExceptionValidacao(S("Não foi possível gravar o arquivo %1").arg(lArquivo));
    // Set only once the file is complete. A FileToDB called next would read this file, as it
    // prefers XMLFile to XMLText.
    XMLFile = lArquivo;
    return true;
}

// The stored code is the index into the list, so the captions must stand in the order of
// TNFEXmlTipo: code 14 gives "Emissão Própria - NFC-e".
QString LegendaNFEXmlTipo(int pTipo)
{
    static const char *const kLegendas[] = {
        "Emissão Própria - Normal",
        "Emissão Própria - XML de Cancelamento",
        "Emissão Própria - XML de Inutilização",
        "Emissão de Terceiros - Normal",
        "Emissão Própria - XML uso Denegado",
        "Emissão Própria - XML Carta Correção",
        "Emissão de Terceiros - XML de Cancelamento",
        "Emissão de Terceiros - XML Carta Correção",
        "Emissão Própria - Manifestação Destinatário - Ciência Operação",
        "Emissão Própria - Manifestação Destinatário - Operação Confirmada",
        "Emissão Própria - Manifestação Destinatário - Operação Desconhecida",
        "Emissão Própria - Manifestação Destinatário - Operação não Realizada",
        "Emissão Própria - SAT CF-e",
        "Emissão Própria - SAT CF-e Cancelamento",
        "Emissão Própria - NFC-e",
        "Emissão Própria - NFC-e Cancelamento",
        "Emissão Própria - NFC-e de Inutilização",
        "Emissão Própria - NFC-e uso Denegado",
        "Emissão de Terceiros - Manifestação Destinatário - Ciência Operação",
        "Emissão de Terceiros - Manifestação Destinatário - Operação Confirmada",
        "Emissão de Terceiros - Manifestação Destinatário - Operação Desconhecida",
        "Emissão de Terceiros - Manifestação Destinatário - Operação não Realizada",
        "Emissão Própria - XML Comprovante de Entrega",
        "Emissão Própria - XML Comprovante de Entrega - Cancelamento",
        // The failed-delivery event and its cancellation show the receipt's captions.
        "Emissão Própria - XML Comprovante de Entrega",
        "Emissão Própria - XML Comprovante de Entrega - Cancelamento",
    };
    // Stops the build when a kind is added without a caption. It compares only the counts, so a
    // wrong order goes unnoticed.
    static_assert(sizeof(kLegendas) / sizeof(kLegendas[0]) == EnumCount<TNFEXmlTipo>());
    // Tested before indexing, since the code comes from the database; kNFEXmlTipoQualquer also
    // ends here with an empty text.
    if (pTipo < 0 || pTipo >= EnumCount<TNFEXmlTipo>())
        return QString();
    return S(kLegendas[pTipo]);
}

QString LegendaNFEAmbiente(int pAmbiente)
{
    // The cases are the stored ordinals, 0 for production and 1 for homologation, not the 1 and 2
    // written as tpAmb in the XML.
    switch (pAmbiente) {
    case ParImpAmb_Producao:
        return S("Produção");
    case ParImpAmb_Homologacao:
        return S("Homologação");
    default:
        return QString();
    }
}

/*
 * The tests write generated cancellation XML to a temporary file, pass its path to
 * TOtr_NfeXMLCancelamento and read the outcome back from NOTA_FISCAL and NOTA_FISCAL_NFE. An
 * invoice with a stored document key has to exist before an import, because the importer reaches
 * the invoice through that key. The fixture inserts that row directly, so no test here has to
 * issue an invoice first. The accepted forms, a repeated import and the refusals each have a test,
 * and the last one joins a request and its answer without using an invoice.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "BaseNotaEmissao.h"
#include "DOZuXmlDocument.h"
#include "emission/TOtr_NfeXMLCancelamento.h"

// Cancellations made elsewhere imported from their files: the invoice found by its key, the
// file stored as its cancelled XML, the invoice cancelled without SEFAZ; the refusals store
// and cancel nothing.

using namespace EmissaoTeste;

namespace {

// 44 digits in the NF-e key layout: state 35, year and month 2403, the issuer's CNPJ, model 55,
// series 001, number 000001001, then emission type, code and check digit.
const char kChave[] = "35240311222333000181550010000010011000010017";

// The key and the environment go into both the request and the answer, so the two halves agree.
// The protocols differ on purpose: 135240000000101 in the request and 135240000000202 in the
// answer, which lets a test tell which one was stored.
QString Evento(const char *pTpEvento, const char *pTpAmb, const QString &pChave = S(kChave))
{
    return S("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
             "<procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
             "<evento versao=\"1.00\"><infEvento Id=\"ID110111%101\"><cOrgao>35</cOrgao><tpAmb>%3</tpAmb>"
             "<CNPJ>11222333000181</CNPJ><chNFe>%1</chNFe><dhEvento>2024-03-05T14:00:00-03:00</dhEvento>"
             "<tpEvento>%2</tpEvento><nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento>"
             "<detEvento versao=\"1.00\"><descEvento>Cancelamento</descEvento><nProt>135240000000101</nProt>"
             "<xJust>CLIENTE DESISTIU DA COMPRA</xJust></detEvento></infEvento></evento>"
             "<retEvento versao=\"1.00\"><infEvento><tpAmb>%3</tpAmb><cStat>135</cStat>"
             "<xMotivo>Evento registrado e vinculado a NF-e</xMotivo><chNFe>%1</chNFe>"
             "<dhRegEvento>2024-03-05T14:07:09-03:00</dhRegEvento><nProt>135240000000202</nProt></infEvento>"
             "</retEvento></procEventoNFe>")
        .arg(pChave, S(pTpEvento), S(pTpAmb));
}

// The old layout has no event type; the root element alone marks it as a cancellation. Its answer
// carries protocol 135240000000303 against 135240000000101 in the request, and here the answer's
// is the one expected in the database.
QString CancNFe(const QString &pChave = S(kChave))
{
    return S("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
             "<procCancNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">"
             "<cancNFe versao=\"2.00\"><infCanc Id=\"ID%1\"><tpAmb>1</tpAmb><xServ>CANCELAR</xServ>"
             "<chNFe>%1</chNFe><nProt>135240000000101</nProt><xJust>CLIENTE DESISTIU DA COMPRA</xJust></infCanc></cancNFe>"
             "<retCancNFe versao=\"2.00\"><infCanc><tpAmb>1</tpAmb><cStat>101</cStat>"
             "<xMotivo>Cancelamento de NF-e homologado</xMotivo><chNFe>%1</chNFe>"
             "<dhRecbto>2024-03-05T14:07:09</dhRecbto><nProt>135240000000303</nProt></infCanc></retCancNFe>"
             "</procCancNFe>")
        .arg(pChave);
}

// Two keys matter here: chCanc names the coupon being cancelled and finds the invoice, while Id is
// the key of the cancellation itself and is the one stored, without its "CFe" prefix. There is no
// protocol element, so the stored protocol reads as empty.
const char kCFeCanc[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<CFeCanc><infCFe Id=\"CFe35240311222333000181599000040190001036543217\" "
    "chCanc=\"CFe35240311222333000181599000040190001011234563\" versao=\"0.08\"><dEmi>20240305</dEmi>"
    "<hEmi>143015</hEmi><ide><cUF>35</cUF><cNF>654321</cNF><mod>59</mod><nserieSAT>900004019</nserieSAT>"
    "<nCFe>000103</nCFe><dEmi>20240305</dEmi><hEmi>150000</hEmi><cDV>7</cDV><CNPJ>16716114000172</CNPJ>"
    "<signAC>SGR-SAT</signAC><assinaturaQRCODE>Yf2m==</assinaturaQRCODE><numeroCaixa>001</numeroCaixa></ide>"
    "<emit><CNPJ>11222333000181</CNPJ><xNome>EMPRESA EXEMPLO LTDA</xNome><enderEmit><xLgr>RUA</xLgr><nro>1</nro>"
    "<xMun>SAO PAULO</xMun><CEP>01001000</CEP></enderEmit><IE>111111111111</IE><cRegTrib>3</cRegTrib>"
    "<indRatISSQN>N</indRatISSQN></emit><dest/><total><vCFe>18.25</vCFe></total></infCFe></CFeCanc>";

class ImportaCancelamento : public BaseNotaEmissao {
protected:
    // A printed invoice whose authorised document of kind pTipo carries pChave.
    qint32 Autorizada(int pTipo, const QString &pChave = S(kChave))
    {
        // FNotas shifts both arguments, giving 10 and 1001 for the first invoice and 11 and 1002
        // for the second, so invoices made in one test do not collide.
        const qint32 n = NotaPadrao(10 + FNotas, 1001 + FNotas);
        ++FNotas;
        // Status 1 is the starting point the tests compare with: an accepted import moves it to 2,
        // a refused one must leave it at 1.
        Executar(S("update NOTA_FISCAL set STATUS = 1 where ID = %1").arg(n));
        Executar(S("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, CHAVE_ACESSO, XML_TIPO) values "
                   "(gen_id(GEN_NOTA_FISCAL_NFE, 1), %1, '%2', %3)")
                     .arg(n)
                     .arg(pChave)
                     .arg(pTipo));
        return n;
    }
    // Returns the path of the written file. The local QFile closes as the method returns, so the
    // content is flushed before an importer opens it. A repeated name is overwritten; tests that
    // need two files at once must pass different names.
    QString Arquivo(const QString &pConteudo, const char *pNome = "cancelamento.xml")
    {
        const QString a = FTemporaria.filePath(S(pNome));
        QFile f(a);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pConteudo.toUtf8());
        return a;
    }
    // The stored cancellation rows of an invoice: "<kind>:<environment>:<protocol>:<key>".
    QStringList Guardados(qint32 pNota)
    {
        QStringList r;
        // A transaction begun at this point sees what was committed before it. Kinds 1 and 13
        // leave out the authorised row that Autorizada inserted, so an empty list means no
        // cancellation was stored.
        TAbsTransaction t(FBase.get());
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(S("select XML_TIPO, AMBIENTE, coalesce(PROTOCOLO_AUTORIZACAO, ''), CHAVE_ACESSO from "
                          "NOTA_FISCAL_NFE where FK_NOTA_FISCAL = :N and XML_TIPO in (1, 13) order by ID"));
        q.ParamByName(S("N")).SetAsInteger(pNota);
        for (q.Open(); !q.Eof(); q.Next())
            r << S("%1:%2:%3:%4").arg(q.Field(0).AsString(), q.Field(1).AsString(), q.Field(2).AsString(),
                                      q.Field(3).AsString());
        q.Close();
        t.Commit();
        return r;
    }
    QString Status(qint32 pNota) { return Valor(S("select STATUS from NOTA_FISCAL where ID = %1").arg(pNota)).AsString(); }

    // Starts at zero in each test, since GoogleTest builds a new fixture object for every one.
    int FNotas = 0;
};

}  // namespace

// The event of an NF-e and of an NFC-e, the old layout, and a SAT cancellation.
TEST_F(ImportaCancelamento, FormasAceitasGuardamECancelam)
{
    struct Caso {
        const char *nome;
        int tipoAutorizado;
        QString xml;
        bool sat;
        // For the NF-e and NFC-e forms this ends at the last colon and the key is appended later;
        // the SAT entry is already complete because its stored key differs from the one searched.
        const char *guardado;
    };
    // The file's tpAmb 2 is expected as AMBIENTE 1, and tpAmb 1 as 0. The blanks around 110111
    // check that the event type is trimmed before it is compared.
    const Caso kCasos[] = {
        {"evento_nfe_tipo_com_brancos", 0, Evento(" 110111 ", "2"), false, "1:1:135240000000101:" },
        {"evento_nfce_pelo_tipo_14", 14, Evento("110111", "1"), false, "1:0:135240000000101:"},
        {"leiaute_antigo", 0, CancNFe(), false, "1:0:135240000000303:"},
        {"sat", 12, S(kCFeCanc), true, "13:0::35240311222333000181599000040190001036543217"},
    };
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(c.nome);
        const QString lChave = c.sat ? S("35240311222333000181599000040190001011234563") : S(kChave);
        // Three cases share kChave. Without this, the row left by the previous case would still
        // match the key and the import could reach the wrong invoice.
        Executar(S("delete from NOTA_FISCAL_NFE"));
        const qint32 n = Autorizada(c.tipoAutorizado, lChave);
        const QString a = Arquivo(c.xml);
        ASSERT_EQ(Erro([&] {
                      c.sat ? TOtr_NfeXMLCancelamento::importarXMLCancelamentoSAT(a)
                            : TOtr_NfeXMLCancelamento::importarXMLCancelamento(a);
                  }),
                  S("<sem erro>"));
        // The first case, for example, expects "1:1:135240000000101:" followed by kChave.
        const QString lEsperado = c.sat ? S(c.guardado) : S(c.guardado) + lChave;
        EXPECT_EQ(Guardados(n), QStringList{lEsperado});
        EXPECT_EQ(Status(n), S("2"));
        // Cancelling keeps the NOTA_FISCAL row, whose status was just read, but must leave it
        // without item rows.
        EXPECT_EQ(Valor(S("select count(*) from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(n)).AsInteger(), 0);
    }
}

// The receipt time by position, the zone ignored; the justification of the event file is the
// answer's reason; the same file twice updates its one row.
TEST_F(ImportaCancelamento, DataJustificativaEReimportacao)
{
    EXPECT_EQ(TOtr_NfeXMLCancelamento::DataHoraXml(S("2024-03-05T14:07:09-03:00")),
              EncodeDateTime(2024, 3, 5, 14, 7, 9, 0));
    // Unreadable text gives the zero date instead of an exception.
    EXPECT_EQ(TOtr_NfeXMLCancelamento::DataHoraXml(S("não é data")), 0.0);
    const qint32 n = Autorizada(0);
    const QString a = Arquivo(Evento("110111", "2"));
    ASSERT_EQ(Erro([&] { TOtr_NfeXMLCancelamento::importarXMLCancelamento(a); }), S("<sem erro>"));
    // By now the invoice is already cancelled, and importing again must still succeed.
    ASSERT_EQ(Erro([&] { TOtr_NfeXMLCancelamento::importarXMLCancelamento(a); }), S("<sem erro>"));
    EXPECT_EQ(Guardados(n).size(), 1);
    // 14:07:09 is the answer's dhRegEvento; the request's dhEvento says 14:00:00, so a mix-up of
    // the two would show here.
    EXPECT_EQ(Valor(S("select DATA_RECEBIMENTO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1 and XML_TIPO = 1").arg(n))
                  .AsDateTime(),
              EncodeDateTime(2024, 3, 5, 14, 7, 9, 0));
    EXPECT_EQ(Valor(S("select CANCELAMENTO_JUSTIFICATIVA from NOTA_FISCAL where ID = %1").arg(n)).AsString(),
              S("Evento registrado e vinculado a NF-e"));
    // Finding the answer element shows that the stored XML holds more than the request.
    EXPECT_TRUE(Valor(S("select XML_ARQUIVO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1 and XML_TIPO = 1").arg(n))
                    .AsString()
                    .contains(S("<retEvento")));
}

// Files that are no cancellation of an invoice here: the messages, nothing stored or cancelled.
TEST_F(ImportaCancelamento, RecusasNaoGuardamNemCancelam)
{
    // One invoice serves all the cases, so a wrongly accepted file would have something to cancel.
    // Its key is valid in the correction-letter case, which leaves the event type 110110 as the
    // only ground for refusal.
    const qint32 n = Autorizada(0);
    struct Caso {
        const char *nome;
        QString xml;
        bool sat;
        const char *erro;
    };
    const Caso kCasos[] = {
        {"carta_de_correcao", Evento("110110", "1"), false, "Chave de acesso ou xml de CANCELAMENTO invalido!"},
        {"sem_chave", Evento("110111", "1", S("   ")), false, "Chave de acesso ou xml de CANCELAMENTO invalido!"},
        {"chave_desconhecida", Evento("110111", "1", S("35240311222333000181550010000099991000099999")), false,
         "Nota fiscal não encontrada no sistema!"},
        {"nem_cancelamento_nem_evento", S("<?xml version=\"1.0\"?><nfeProc><NFe/></nfeProc>"), false,
         "XML de cancelamento inválido!"},
        {"sat_de_cupom_desconhecido", S(kCFeCanc), true, "Nota fiscal não encontrada no sistema!"},
    };
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(c.nome);
        const QString a = Arquivo(c.xml);
        const QString lErro = Erro([&] {
            c.sat ? TOtr_NfeXMLCancelamento::importarXMLCancelamentoSAT(a)
                  : TOtr_NfeXMLCancelamento::importarXMLCancelamento(a);
        });
        EXPECT_EQ(lErro, S(c.erro));
    }
    // Checked once after the loop: a row or status change caused by any of the cases would still
    // be visible.
    EXPECT_EQ(Guardados(n), QStringList());
    EXPECT_EQ(Status(n), S("1"));
}

// The joined file is placed beside the answer and named after it, retorno.xml becoming
// retorno-final.xml. The request must come first and the answer second under the new root.
TEST_F(ImportaCancelamento, UnirEnvioERetornoEmProcCancNFe)
{
    const QString lEnvio = Arquivo(S("<?xml version=\"1.0\"?><cancNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                                     "versao=\"2.00\"><infCanc><chNFe>%1</chNFe></infCanc></cancNFe>")
                                       .arg(S(kChave)),
                                   "envio.xml");
    const QString lRetorno = Arquivo(S("<?xml version=\"1.0\"?><retCancNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                                       "versao=\"2.00\"><infCanc><cStat>101</cStat></infCanc></retCancNFe>"),
                                     "retorno.xml");
    const QString lFinal = TOtr_NfeXMLCancelamento::UnirXmlCancelamento(lEnvio, lRetorno);
    EXPECT_EQ(lFinal, FTemporaria.filePath(S("retorno-final.xml")));
    TDOZuXmlDocument d;
    d.LoadFromFile(lFinal);
    ASSERT_NE(d.Root(), nullptr);
    EXPECT_EQ(d.Root()->LocalName(), S("procCancNFe"));
    const auto &f = d.Root()->Childrens();
    QFile lArquivo(lFinal);
    ASSERT_TRUE(lArquivo.open(QIODevice::ReadOnly));
    // The count has to hold before Items(0) and Items(1) are used. On failure the whole joined
    // file is printed, which is why it is opened beforehand.
    ASSERT_EQ(f.Count(), 2) << lArquivo.readAll().constData();
    EXPECT_EQ(f.Items(0)->LocalName(), S("cancNFe"));
    EXPECT_EQ(f.Items(1)->LocalName(), S("retCancNFe"));
    // The root's version is expected as "2.0", although both joined parts say "2.00".
    EXPECT_EQ(d.Root()->Attributes().Items(S("versao"))->Content(), S("2.0"));
}

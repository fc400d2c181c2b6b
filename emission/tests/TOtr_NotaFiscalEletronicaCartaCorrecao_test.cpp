#include <gtest/gtest.h>

#include <QFileInfo>

#include "BaseCartaCorrecao.h"
#include "RelatorioTeste.h"
#include "TAbsDtSet.h"
#include "TField.h"
#include "danfe/TDMRel_NotaFiscalEletronicaDanfeXML.h"
#include "emission/TDMRel_NotaFiscalCorrecao.h"
#include "emission/TMov_NotaFiscalCorrecao.h"
#include "emission/TOtr_NotaFiscalEletronicaCartaCorrecao.h"
#include "fiscal/TCns_NotaFiscalCartaCorrecao.h"
#include "uT_TipoComumException.h"

using namespace RelatorioTeste;

// Correction letters of an NF-e issued at the fake authority: the entity's rules when the
// invoice is chosen and when the letter is saved, the send with its stored event, the
// recovery of a letter the authority already holds, and the letter's print.

// Numbering and the event ID: the first letter takes sequence 1 and ends "01", the second
// starts from the first one's text, the third ends "03"; the receiving authority is the
// company's state (35, São Paulo).
TEST_F(CartaCorrecao, NumeracaoLoteETextoInicial)
{
    const qint32 n = NotaEmitida();
    const QString lChave = Fake.ChavesAutorizadas().first();
    qint32 a = 0, b = 0, c = 0;
    ASSERT_EQ(NovaCarta(n, kTexto, &a), S("<sem erro>"));
    EXPECT_EQ(DaCarta(a, "LOTE_ID"), S("110110") + lChave + S("01"));
    EXPECT_EQ(DaCarta(a, "NUMERO_SEQUENCIAL"), S("1"));
    EXPECT_EQ(DaCarta(a, "EVENTO_COD"), S("110110"));
    EXPECT_EQ(DaCarta(a, "ORGAO"), S("35"));
    EXPECT_EQ(DaCarta(a, "STATUS"), S("0"));
    Carta().Incluir();
    Carta().Campo(S("FK_NOTA_FISCAL"))->SetAsInteger(n);
    EXPECT_EQ(Carta().Campo(S("CORRECAO"))->AsString(), kTexto);
    EXPECT_EQ(Carta().Campo(S("NUMERO_SEQUENCIAL"))->AsInteger(), 2);
    EXPECT_EQ(Carta().Campo(S("LKP_NRO_NOTA"))->AsString(), Coluna(n, "NRO_NOTA"));
    EXPECT_FALSE(Carta().Campo(S("LKP_EMP_NOME"))->AsString().isEmpty());
    EXPECT_EQ(Carta().Campo(S("LKP_CAD_ID"))->AsInteger(), 31);
    Carta().Campo(S("CORRECAO"))->SetAsString(kTexto + S(" E O PESO BRUTO 12 KG"));
    Carta().Gravar();
    Carta().SendToDB();
    b = Carta().Campo(S("ID"))->AsInteger();
    ASSERT_EQ(NovaCarta(n, QString(), &c), S("<sem erro>"));
    EXPECT_TRUE(DaCarta(c, "CORRECAO").startsWith(kTexto));
    EXPECT_EQ(DaCarta(c, "LOTE_ID"), S("110110") + lChave + S("03"));
    EXPECT_NE(b, c);
}

// The event never predates the invoice's last authorisation: a letter begun before the
// receipt time (by the database clock) takes that time plus 30 seconds.
TEST_F(CartaCorrecao, DataHoraDepoisDoUltimoRecebimento)
{
    const qint32 n = NotaEmitida();
    Executar(S("update NOTA_FISCAL_NFE set DATA_RECEBIMENTO = dateadd(minute, 1, current_timestamp) "
               "where FK_NOTA_FISCAL = %1").arg(n));
    const TDateTime lRecebido =
        Valor(S("select max(DATA_RECEBIMENTO) from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1").arg(n)).AsDateTime();
    qint32 a = 0;
    ASSERT_EQ(NovaCarta(n, kTexto, &a), S("<sem erro>"));
    const TDateTime lEvento = Valor(S("select DATA_HORA from NOTA_FISCAL_CORRECAO where ID = %1").arg(a)).AsDateTime();
    EXPECT_EQ(DateTimeToQDateTime(lEvento), DateTimeToQDateTime(IncSecond(lRecebido, 30)));
}

// The correction's length, and invoices that cannot take a letter.
TEST_F(CartaCorrecao, RecusasDaCarta)
{
    const qint32 n = NotaEmitida();
    struct Caso {
        const char *nome;
        QString texto;
        const char *erro;  // null: saved
    } const kCasos[] = {
        {"quatorze", QString(14, u'A'), "Campo Correção deve ter no mínimo 15 caracteres!"},
        {"quinze", QString(15, u'A'), nullptr},
        {"mil", QString(1000, u'B'), nullptr},
        {"mil_e_um", QString(1001, u'B'),
         "Quantidade de caracteres inválida. O campo \"Correção\" não pode ultrapassar 1000 caracteres"},
        {"quinze_brancos", QString(15, u' '), "Campo Correção não pode estar em Branco!"},
    };
    for (const Caso &c : kCasos) {
        // A later letter starts with the earlier texts: each case types its own.
        Executar(S("delete from NOTA_FISCAL_CORRECAO"));
        EXPECT_EQ(NovaCarta(n, c.texto), c.erro ? S(c.erro) : S("<sem erro>")) << c.nome;
    }
    // An NFC-e, and an NF-e that is waiting or cancelled: the invoice field is emptied.
    const qint32 lNFCe = NotaPadrao(11, 1002);
    FazerNFCe(lNFCe);
    ASSERT_EQ(Emitir(lNFCe), S("<sem erro>"));
    EXPECT_EQ(NovaCarta(lNFCe, kTexto), TMov_NotaFiscalCorrecao::MensagemModeloInvalido());
    const qint32 lAguardando = NotaPadrao(12, 1003);
    EXPECT_EQ(NovaCarta(lAguardando, kTexto), TMov_NotaFiscalCorrecao::MensagemNotaInvalida());
    EXPECT_EQ(FCampoNota, S("<vazio>"));
    Executar(S("update NOTA_FISCAL set STATUS = 2 where ID = %1").arg(n));
    EXPECT_EQ(NovaCarta(n, kTexto), TMov_NotaFiscalCorrecao::MensagemNotaInvalida());
    EXPECT_EQ(FCampoNota, S("<vazio>"));
}

// Sent: the authority registers the letter, its signed event is stored as kind 5 pointing
// to the invoice and the letter, the letter is "Enviada", then the e-mail and the preview.
// The company's CNPJ goes as digits only and the conditions of use are the schema's text.
TEST_F(CartaCorrecao, EnviadaComEventoGuardado)
{
    const qint32 n = NotaEmitida();
    Executar(S("update CADASTRO set CNPJ_CPF = '11.222.333/0001-81' where ID = 21"));
    qint32 a = 0;
    ASSERT_EQ(NovaCarta(n, kTexto, &a), S("<sem erro>"));
    ASSERT_EQ(Enviar(a), S("<sem erro>"));
    EXPECT_EQ(Fake.Problemas(), QStringList());
    EXPECT_EQ(DaCarta(a, "STATUS"), S("1"));
    ASSERT_EQ(Eventos(a), 1);
    EXPECT_EQ(Inteiro(S("select FK_NOTA_FISCAL from NOTA_FISCAL_NFE where FK_NOTA_FISCAL_CORRECAO = %1").arg(a)), n);
    const QByteArray lXml =
        Valor(S("select XML_ARQUIVO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL_CORRECAO = %1").arg(a)).AsString().toUtf8();
    EXPECT_TRUE(lXml.contains("<tpEvento>110110</tpEvento>")) << lXml.left(400).constData();
    EXPECT_TRUE(lXml.contains("<CNPJ>11222333000181</CNPJ>"));
    EXPECT_TRUE(lXml.contains(("<xCorrecao>" + kTexto + "</xCorrecao>").toUtf8()));
    EXPECT_TRUE(lXml.contains(("<xCondUso>" + kCondicaoUsoCCe + "</xCondUso>").toUtf8()));
    EXPECT_TRUE(lXml.contains("<cStat>135</cStat>"));
    EXPECT_FALSE(Valor(S("select PROTOCOLO_AUTORIZACAO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL_CORRECAO = %1").arg(a))
                     .AsString()
                     .isEmpty());
    EXPECT_EQ(FEmails, QList<qint32>{a});
    EXPECT_EQ(FVistas, QList<qint32>{a});
    // Called again directly: the authority's answer goes over the same row.
    ASSERT_EQ(Enviar(a), S("<sem erro>"));
    EXPECT_EQ(Eventos(a), 1);
}

// The answer of an earlier send was lost: the authority answers 573, the registered event
// comes from the consultation and the letter takes the registered text, apostrophes
// removed. Without such an event the rejection is reported and nothing changes; two local
// letters of one sequence refuse before consulting.
TEST_F(CartaCorrecao, DuplicidadeRecuperaOEventoRegistrado)
{
    const qint32 n = NotaEmitida();
    qint32 a = 0;
    const QString lRegistrado = S("ONDE SE LE D'AGUA LEIA-SE DA AGUA MINERAL");
    ASSERT_EQ(NovaCarta(n, lRegistrado, &a), S("<sem erro>"));
    ASSERT_EQ(Enviar(a), S("<sem erro>"));
    // As if the answer never arrived.
    Executar(S("delete from NOTA_FISCAL_NFE where FK_NOTA_FISCAL_CORRECAO = %1").arg(a));
    Executar(S("update NOTA_FISCAL_CORRECAO set STATUS = 0, CORRECAO = 'OUTRO TEXTO QUALQUER DIGITADO' where ID = %1").arg(a));
    FVistas.clear();
    ASSERT_EQ(Enviar(a), S("<sem erro>"));
    EXPECT_EQ(DaCarta(a, "STATUS"), S("1"));
    EXPECT_EQ(DaCarta(a, "CORRECAO"), S("ONDE SE LE DAGUA LEIA-SE DA AGUA MINERAL"));
    EXPECT_EQ(Eventos(a), 1);
    EXPECT_EQ(FVistas, QList<qint32>{a});

    // A second local letter of the same sequence.
    Executar(S("update NOTA_FISCAL_CORRECAO set STATUS = 0 where ID = %1").arg(a));
    Executar(S("insert into NOTA_FISCAL_CORRECAO (ID, FK_NOTA_FISCAL, DATA_HORA, NUMERO_SEQUENCIAL, EVENTO_COD, ORGAO, "
               "CORRECAO, STATUS) select gen_id(GEN_NOTA_FISCAL_CORRECAO, 1), FK_NOTA_FISCAL, DATA_HORA, NUMERO_SEQUENCIAL, "
               "EVENTO_COD, ORGAO, CORRECAO, 0 from NOTA_FISCAL_CORRECAO where ID = %1").arg(a));
    const int lConsultas = Fake.Consultas();
    EXPECT_EQ(Enviar(a), S("Erro ao enviar a CCe, ja existe na Base de Dados uma carta de correção pra essa Nota com a "
                           "mesma sequencia !"));
    EXPECT_EQ(Fake.Consultas(), lConsultas);

    // 573 with no letter of that sequence at the authority.
    qint32 b = 0;
    ASSERT_EQ(NovaCarta(n, kTexto, &b), S("<sem erro>"));
    Fake.SetRejeicaoEvento(573, S("Rejeicao: Duplicidade de evento"));
    EXPECT_EQ(Enviar(b), S("Erro ao enviar a CCe: 573 - Rejeicao: Duplicidade de evento"));
    EXPECT_EQ(DaCarta(b, "STATUS"), S("0"));
    EXPECT_EQ(DaCarta(b, "CORRECAO"), kTexto);
    EXPECT_EQ(Eventos(b), 0);
}

// Refusals: another model, a letter or authorised XML not found, a rejection; the letter
// stays waiting and is sent once the cause is gone. A failing e-mail only warns.
TEST_F(CartaCorrecao, RecusasDoEnvio)
{
    const qint32 n = NotaEmitida();
    qint32 a = 0;
    ASSERT_EQ(NovaCarta(n, kTexto, &a), S("<sem erro>"));
    EXPECT_EQ(Enviar(a, NFMod_Nota_Fiscal_Eletronica_Consumidor_Final),
              S("Modelo de Documento Fiscal Incompativel com a operação!"));
    EXPECT_EQ(Enviar(a + 1000), S("Erro na consulta, Correção não encontrada!"));
    Fake.SetRejeicaoEvento(594, S("Rejeicao: O numero de sequencia do evento informado e maior que o permitido"));
    EXPECT_EQ(Enviar(a), S("Erro ao enviar a CCe: 594 - Rejeicao: O numero de sequencia do evento informado e maior que o "
                           "permitido"));
    EXPECT_EQ(DaCarta(a, "STATUS"), S("0"));
    EXPECT_EQ(Eventos(a), 0);
    EXPECT_TRUE(FVistas.isEmpty());
    Fake.SetRejeicaoEvento(0, QString());
    FErroEmail = S("conexão recusada");
    ASSERT_EQ(Enviar(a), S("<sem erro>"));
    EXPECT_EQ(DaCarta(a, "STATUS"), S("1"));
    EXPECT_TRUE(FAvisos.contains(S("O Servidor de e-mail, retornou o seguinte erro:conexão recusada"))) << FAvisos.join(S("|")).toStdString();
}

// The printed letter, as PDF: "CartaCorrecao_<ID>.pdf" in the temporary folder with the
// title, the invoice's number, series and key, the event's protocol and the correction;
// issued in homologation, the recipient is the homologation text and CNPJ.
TEST_F(CartaCorrecao, ImpressaoEmPdf)
{
    const qint32 n = NotaEmitida();
    const QString lChave = Fake.ChavesAutorizadas().first();
    qint32 a = 0;
    ASSERT_EQ(NovaCarta(n, kTexto, &a), S("<sem erro>"));
    std::unique_ptr<TDMRel_NotaFiscalCorrecao> r(TBase::Create<TDMRel_NotaFiscalCorrecao>(nullptr));
    r->SetNotaFiscalCorrecaoID(a);
    EXPECT_TRUE(Erro([&] { r->GerarPDF(); }).contains(S("ainda não foi enviada")));
    ASSERT_EQ(Enviar(a), S("<sem erro>"));
    QString lPdf;
    ASSERT_EQ(Erro([&] { lPdf = r->GerarPDF(); }), S("<sem erro>"));
    EXPECT_EQ(QFileInfo(lPdf).fileName(), S("CartaCorrecao_%1.pdf").arg(a));
    EXPECT_TRUE(QFileInfo::exists(lPdf));
    const QString lTexto = PdfParaTexto(lPdf).simplified();
    const QString lProtocolo =
        Valor(S("select PROTOCOLO_AUTORIZACAO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL_CORRECAO = %1").arg(a)).AsString();
    for (const QString &t : {S("Carta de Correção Eletronica - CCe"), S("Nro: ") + Coluna(n, "NRO_NOTA"), lProtocolo, kTexto,
                             S("NF-E EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"), S("99.999.999/0001-91")})
        EXPECT_TRUE(lTexto.contains(t)) << t.toStdString() << "\n" << lTexto.toStdString();
    EXPECT_TRUE(QString(lTexto).remove(u' ').contains(lChave)) << lTexto.toStdString();
    const QString lSaida = PastaSaida(S("carta_correcao"));
    QFile::remove(lSaida + S("/carta.pdf"));
    QFile::copy(lPdf, lSaida + S("/carta.pdf"));
    PdfParaPng(lPdf, lSaida + S("/carta"), 60);
    // The preview goes to the report viewer under the letter's title.
    // A point of sale's preview has its printer chosen in it.
    QString lTitulo;
    QString lImpressora = S("<nenhuma>");
    TDMRel_NotaFiscalEletronicaDanfeXML::Visualizador() = [&](TRelatorio &, TComponent *pModulo, const QString &pTitulo,
                                                              const QString &pImpressora, const QString &) {
        lTitulo = pTitulo;
        lImpressora = pImpressora;
        delete pModulo;
    };
    EXPECT_EQ(Erro([&] { r->Gerar(); }), S("<sem erro>"));
    EXPECT_EQ(lTitulo, S("CCe - Carta de Correcao"));
    EXPECT_EQ(lImpressora, QString());
    lTitulo.clear();
    EXPECT_EQ(Erro([&] { r->GerarPDV(S("Caixa 2")); }), S("<sem erro>"));
    TDMRel_NotaFiscalEletronicaDanfeXML::Visualizador() = {};
    EXPECT_EQ(lTitulo, S("CCe - Carta de Correcao"));
    EXPECT_EQ(lImpressora, S("Caixa 2"));
    // A second letter of the invoice: each prints its own event, not the invoice's newest.
    qint32 b = 0;
    ASSERT_EQ(NovaCarta(n, kTexto + S(" E O PESO BRUTO 12 KG"), &b), S("<sem erro>"));
    ASSERT_EQ(Enviar(b), S("<sem erro>"));
    ASSERT_EQ(Erro([&] { lPdf = r->GerarPDF(); }), S("<sem erro>"));
    const QString lPrimeira = PdfParaTexto(lPdf).simplified();
    EXPECT_FALSE(lPrimeira.contains(S("PESO BRUTO"))) << lPrimeira.toStdString();
    EXPECT_TRUE(lPrimeira.contains(S("Sequencia : 1"))) << lPrimeira.toStdString();
    QFile::remove(lPdf);
}

// The invoice screen's list: the invoice's own letters with their ID, a supplier's letter
// received by the distribution with ID 0, newest first.
TEST_F(CartaCorrecao, ListaDaNotaComCartasRecebidas)
{
    const qint32 n = NotaEmitida();
    qint32 a = 0;
    ASSERT_EQ(NovaCarta(n, kTexto, &a), S("<sem erro>"));
    Executar(S("insert into NOTA_FISCAL_NSU (ID, FK_NOTA_FISCAL, FK_EMPRESA, FK_CADASTRO_EMITENTE, TIPO_DOCUMENTO, "
               "DATA_EMISSAO, EVENTO_SEQUENCIA, EVENTO_CORRECAO) values (1, %1, 21, 31, 2, dateadd(day, 1, current_timestamp), "
               "1, 'CARTA DO FORNECEDOR RECEBIDA')").arg(n));
    std::unique_ptr<TCns_NotaFiscalCartaCorrecao> q(TBase::Create<TCns_NotaFiscalCartaCorrecao>(nullptr));
    q->FNotaID = n;
    q->Abrir();
    QStringList lLinhas;
    for (q->DtSet()->First(); !q->DtSet()->Eof(); q->DtSet()->Next())
        lLinhas << q->Campo(S("ID"))->AsString() + S(":") + q->Campo(S("SEQUENCIA"))->AsString() + S(":") +
                       q->Campo(S("LKP_CORRECAO"))->AsString();
    q->Fechar();
    EXPECT_EQ(lLinhas, (QStringList{S("0:1:CARTA DO FORNECEDOR RECEBIDA"), S("%1:1:").arg(a) + kTexto}));
}

// Documents written by other systems, read and written again: the second writing must say what
// the document said (same instants, same codes, same rates) and still pass the official schema.
// Each case edits one of our own samples into what another issuer would have sent.
#include "NFeW_Documentos.h"
#include "NFeW_Grupos.h"
#include "DOZuChaveAcesso.h"
#include "TNFeXmlReader.h"

namespace {

struct CasoFidelidade {
    const char *nome;
    void (*preparar)(TNFe &);
    const char *de;    // a text of our own writing...
    const char *para;  // ...as the other system wrote it; the second writing must hold it
    const char *schema = "PL_009_V4/nfe_v4.00.xsd";
};
void PrintTo(const CasoFidelidade &c, std::ostream *os) { *os << c.nome; }

void Basica(TNFe &N) { NFeW::PreencherAmostra(N); }

void Estrangeiro(TNFe &N)
{
    NFeW::PreencherAmostra(N);
    N.Ide.idDest = doExterior;
    N.Dest.CNPJCPF.clear();
    N.Dest.idEstrangeiro = QStringLiteral("A1234567");
    N.Dest.EnderDest.cPais = 230;
    N.Dest.EnderDest.xPais = QStringLiteral("ALEMANHA");
}

void Protocolada(TNFe &N)
{
    NFeW::PreencherAmostra(N);
    N.procNFe.tpAmb = taHomologacao;
    N.procNFe.verAplic = QStringLiteral("SP_NFE_PL009_V4");
    N.procNFe.chNFe = QStringLiteral("35240311222333000181550010000010011123456780");
    N.procNFe.dhRecbto = EncodeDateTime(2024, 3, 5, 14, 31, 0, 0);
    N.procNFe.nProt = QStringLiteral("135240000000001");
    N.procNFe.digVal = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    N.procNFe.cStat = 100;
    N.procNFe.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
}

void Servico(TNFe &N)
{
    NFeW::PreencherAmostra(N);
    for (const NFeW::CasoDocumento &c : NFeW::kDocumentos)
        if (std::string_view(c.nome) == "servico_issqn")
            c.preparar(N);
    N.Det[0].Imposto.ISSQN.cPais = 132;
}

void ImpostoSeletivo(TNFe &N)
{
    NFeW::PreencherAmostra(N);
    NFeW::kDocumentosReforma[0].preparar(N);  // item IS with base, rate, unit and value
}

const CasoFidelidade kCasos[] = {
    {"emissao_no_horario_de_verao", Basica, "<dhEmi>2024-03-05T14:30:00-03:00</dhEmi>",
     "<dhEmi>2024-03-05T14:30:00-02:00</dhEmi>"},
    {"emissao_com_offset_positivo", Basica, "<dhEmi>2024-03-05T14:30:00-03:00</dhEmi>",
     "<dhEmi>2024-03-05T14:30:00+01:00</dhEmi>"},
    {"emissao_em_utc_com_sinal_negativo", Basica, "<dhEmi>2024-03-05T14:30:00-03:00</dhEmi>",
     "<dhEmi>2024-03-05T14:30:00-00:00</dhEmi>"},
    {"saida_com_outro_offset", Basica, "<dhSaiEnt>2024-03-05T15:00:00-03:00</dhSaiEnt>",
     "<dhSaiEnt>2024-03-05T15:00:00+01:00</dhSaiEnt>"},
    {"recebimento_do_protocolo", Protocolada, "<dhRecbto>2024-03-05T14:31:00-03:00</dhRecbto>",
     "<dhRecbto>2024-03-05T14:31:00-02:00</dhRecbto>", "PL_009_V4/procNFe_v4.00.xsd"},
    {"pais_do_destinatario_com_zero_a_esquerda", Estrangeiro, "<cPais>0230</cPais>", "<cPais>0230</cPais>"},
    {"pais_do_servico_com_zero_a_esquerda", Servico, "<cPais>0132</cPais>", "<cPais>0132</cPais>"},
    {"aliquota_especifica_do_imposto_seletivo", ImpostoSeletivo, "<pIS>1.50</pIS>",
     "<pIS>1.50</pIS><pISEspec>1.2345</pISEspec>", "PL_010_V1.30/nfe_v4.00.xsd"},
};

void Ler(TNFe &ADestino, const QString &AXml)
{
    TNFeXmlReader leitor(&ADestino);
    leitor.SetArquivo(AXml.toUtf8());
    ASSERT_TRUE(leitor.LerXml());
}

class NFeRFidelidade : public NFeW::Grupos, public testing::WithParamInterface<CasoFidelidade> {};
class NFeRFidelidadeOffset : public NFeW::Grupos {};

TEST_P(NFeRFidelidade, LidoEEscritoDeNovoDizOMesmo)
{
    const CasoFidelidade &c = GetParam();
    TNFe original;
    c.preparar(original);
    NFeW::AssinaturaFicticia(original);
    QString outroSistema = Gerar(original);
    ASSERT_TRUE(outroSistema.contains(QLatin1String(c.de))) << outroSistema.toStdString();
    outroSistema.replace(QLatin1String(c.de), QLatin1String(c.para));

    TNFe lido;
    Ler(lido, outroSistema);
    const QString reescrito = Gerar(lido);
    EXPECT_TRUE(reescrito.contains(QLatin1String(c.para))) << reescrito.toStdString();
    EXPECT_EQ(reescrito.toStdString(), outroSistema.toStdString());
    EXPECT_EQ(NFeW::ErrosDeSchema(reescrito.toUtf8(), QStringLiteral("../") + QLatin1String(c.schema)).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(OutrosSistemas, NFeRFidelidade, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// The offset read belongs to the date-time read: a new emission time takes the configured one.
TEST_F(NFeRFidelidadeOffset, DataHoraAlteradaDepoisDeLidaVoltaAoOffsetConfigurado)
{
    TNFe original;
    NFeW::PreencherAmostra(original);
    QString xml = Gerar(original);
    xml.replace(QStringLiteral("T14:30:00-03:00"), QStringLiteral("T14:30:00+01:00"));

    TNFe lido;
    Ler(lido, xml);
    EXPECT_EQ(lido.Ide.dEmi, original.Ide.dEmi) << "the clock time of the issuer is kept as read";
    lido.Ide.dEmi = EncodeDateTime(2024, 3, 6, 9, 0, 0, 0);
    EXPECT_EQ(Grupo(Gerar(lido), QStringLiteral("dhEmi")), QStringLiteral("<dhEmi>2024-03-06T09:00:00-03:00</dhEmi>"));
}

// An authorised document whose key's emission-type digit is not its tpEmis (as an issuer in
// contingency writes it): its key is its identity. Read and written back unchanged it keeps
// its Id and cDV, the ones its protocol names; the reader says the key disagrees with the fields.
TEST_F(NFeRFidelidadeOffset, ChaveLidaFicaComODocumentoEDiferencaViraAlerta)
{
    TNFe original;
    Protocolada(original);
    NFeW::AssinaturaFicticia(original);
    QString xml = Gerar(original);
    const QString calculada = DigitosDaChave(original.infNFe.ID);
    QString chave = calculada;
    chave[34] = QLatin1Char('9');
    int digito = 0;
    ASSERT_TRUE(CalcularDigitoChave(chave.left(43), digito));
    chave = chave.left(43) + QString::number(digito);
    ASSERT_TRUE(ValidarChaveAcesso(chave));
    ASSERT_NE(chave.right(1), calculada.right(1)) << "the case needs a cDV that changes too";
    xml.replace(calculada, chave);
    xml.replace(QStringLiteral("<cDV>%1</cDV>").arg(calculada.right(1)), QStringLiteral("<cDV>%1</cDV>").arg(digito));
    xml.replace(original.procNFe.chNFe, chave);

    TNFe lido;
    TNFeXmlReader leitor(&lido);
    leitor.SetArquivo(xml.toUtf8());
    ASSERT_TRUE(leitor.LerXml());
    EXPECT_EQ(lido.procNFe.chNFe, chave);
    ASSERT_EQ(leitor.ListaDeAlertas().size(), 1) << leitor.ListaDeAlertas().join(u'\n').toStdString();
    EXPECT_TRUE(leitor.ListaDeAlertas().first().contains(chave));
    EXPECT_TRUE(leitor.ListaDeAlertas().first().contains(calculada.left(34)));

    const QString reescrito = Gerar(lido);
    EXPECT_EQ(lido.infNFe.ID, QStringLiteral("NFe") + chave);
    EXPECT_EQ(lido.Ide.cDV, digito);
    EXPECT_EQ(reescrito.toStdString(), xml.toStdString());

    // A field of the key changed after reading: the key is formed from the fields again.
    lido.Ide.nNF = 1002;
    Gerar(lido);
    EXPECT_TRUE(ValidarChaveAcesso(lido.infNFe.ID));
    EXPECT_EQ(ChaveAcessoNumero(lido.infNFe.ID), 1002);
    EXPECT_EQ(ChaveAcessoTipoEmissao(lido.infNFe.ID), 1);

    // An Id that is no key at all is said, and a new writing forms the key from the fields.
    QString semChave = xml;
    semChave.replace(QStringLiteral("Id=\"NFe") + chave, QStringLiteral("Id=\"NFe123"));
    TNFe outro;
    TNFeXmlReader leitor2(&outro);
    leitor2.SetArquivo(semChave.toUtf8());
    ASSERT_TRUE(leitor2.LerXml());
    ASSERT_FALSE(leitor2.ListaDeAlertas().isEmpty());
    EXPECT_TRUE(leitor2.ListaDeAlertas().first().contains(QStringLiteral("NFe123")));
    Gerar(outro);
    EXPECT_EQ(DigitosDaChave(outro.infNFe.ID), calculada);
}

} // namespace

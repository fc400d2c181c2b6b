// "Digitação Manual de XML" on a real database: the supplier's key, protocol and reception
// time kept as the invoice's type-3 row, its refusals, and a second entry correcting the first.
#include <gtest/gtest.h>

#include "BaseNotaEmissao.h"
#include "TBaseDadosPadrao.h"
#include "TPortaMensagem.h"
#include "emission/TOtr_NotaFiscalDigitacaoXML.h"
#include "DigitacaoXMLNaTela.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "uT_TipoComumException.h"

namespace {

using EmissaoTeste::S;

// One attempt at the dialog: the three texts typed, the message expected back and the rows
// expected in the table. An empty erro also makes the test expect the success notice.
struct CasoDigitacao {
    const char *nome;
    const char *chave, *protocolo, *data;
    const char *erro;      // "" when stored
    const char *guardado;  // the type-3 rows afterwards: "key|protocol|date|XML_TIPO|AMBIENTE|ZELNAR_ENVIADO"
};

const char *const kChave = "35261211222333000181550010000000771000000770";

// The lengths step round the limit: 43 and 44 digits are stored as typed and 45 is refused, so a
// short key is no error here. With all three fields empty only the key's message is expected,
// which fixes the key as the first check. The last two cases each leave a single field empty.
const CasoDigitacao kCasos[] = {
    {"chave_de_44_guardada", kChave, "135260000012345", "29/12/2026 10:15:30", "",
     "35261211222333000181550010000000771000000770|135260000012345|2026-12-29 10:15:30|3|0|S"},
    {"chave_de_43_guardada", "3526121122233300018155001000000077100000077", "1", "01/12/2026 08:00:00", "",
     "3526121122233300018155001000000077100000077|1|2026-12-01 08:00:00|3|0|S"},
    {"chave_de_45_recusada", "352612112223330001815500100000007710000007701", "1", "01/12/2026 08:00:00",
     "Chave de Acesso maior que 44 dígitos!", ""},
    {"tres_vazios_so_a_chave", "", "", "", "CHAVE DE ACESSO NÃO PODE FICAR EM BRANCO", ""},
    {"sem_protocolo", kChave, "", "01/12/2026 08:00:00", "PROTOCOLO NÃO PODE FICAR EM BRANCO", ""},
    {"sem_data", kChave, "135", "", "DATA DE RECEBIMENTO NÃO PODE FICAR EM BRANCO", ""},
};

// googletest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const CasoDigitacao &c, std::ostream *os)
{
    *os << c.nome;
}

class DigitacaoXML : public BaseNotaEmissao, public testing::WithParamInterface<CasoDigitacao> {
protected:
    void SetUp() override
    {
        BaseNotaEmissao::SetUp();
        // An ASSERT that fails in the base SetUp only returns from that function, so without this
        // check the lines below would run on a half-made fixture.
        if (HasFatalFailure())
            return;
        // A purchase typed from the supplier's paper: an invoice issued by others.
        FId = NotaPadrao();
        // The update comes before LoadFromDB so that the loaded invoice already carries the new
        // EMISSAO_TIPO.
        Executar(S("update NOTA_FISCAL set EMISSAO_TIPO = 1 where ID = %1").arg(FId));
        FNota.reset(TBase::Create<TMov_NotaFiscal>(nullptr));
        FNota->LoadFromDB({Variant(FId)});
        ASSERT_EQ(FNota->Campo(S("ID"))->AsInteger(), FId);
    }
    void TearDown() override
    {
        // The invoice is released while the base fixture it was loaded under still stands.
        FNota.reset();
        BaseNotaEmissao::TearDown();
    }
    QString Digitar(const char *pChave, const char *pProtocolo, const char *pData)
    {
        return DigitacaoXMLNaTela::Digitar(FNota.get(), pChave, pProtocolo, pData);
    }
    // Joins the invoice's rows with ';', so comparing with a single row's text also proves that no
    // second row exists. The inner coalesce calls matter because one null would turn the whole
    // concatenation null; the outer one gives '' when there is no row. The date is cut to 19
    // characters, the length of "2026-12-29 10:15:30", which drops the fraction of a second.
    QString Guardado()
    {
        return Valor(S("select coalesce(list(coalesce(CHAVE_ACESSO, '') || '|' || coalesce(PROTOCOLO_AUTORIZACAO, '') || '|' || "
                       "coalesce(substring(cast(DATA_RECEBIMENTO as varchar(24)) from 1 for 19), '') || '|' || XML_TIPO || '|' || AMBIENTE || '|' "
                       "|| ZELNAR_ENVIADO, ';'), '') from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1").arg(FId))
            .AsString();
    }
    std::unique_ptr<TMov_NotaFiscal> FNota;
    qint32 FId = 0;
};

}  // namespace

TEST_P(DigitacaoXML, Concluir)
{
    const CasoDigitacao &c = GetParam();
    EXPECT_EQ(Digitar(c.chave, c.protocolo, c.data), S(c.erro));
    EXPECT_EQ(Guardado(), S(c.guardado));
    // A refusal must leave no notice, and a stored entry exactly one.
    EXPECT_EQ(FAvisos, *c.erro ? QStringList() : QStringList{S("Dados do XML inseridos com sucesso")});
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Casos, DigitacaoXML, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Opening the dialog again shows the stored entry, and concluding corrects that one row.
TEST_F(DigitacaoXML, SegundaDigitacaoCorrigeAMesmaLinha)
{
    ASSERT_EQ(Digitar(kChave, "111", "01/12/2026 08:00:00"), QString());
    // The row's ID is kept to tell an update from a delete and insert, which would leave the same
    // texts under a new ID.
    const QString lId = Valor(S("select ID from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1").arg(FId)).AsString();
    EXPECT_EQ(DigitacaoXMLNaTela::Aberto(FNota.get()), S(kChave) + S("|111"));
    ASSERT_EQ(Digitar(kChave, "222", "02/12/2026 09:30:00"), QString());
    EXPECT_EQ(Guardado(), S("%1|222|2026-12-02 09:30:00|3|0|S").arg(S(kChave)));
    EXPECT_EQ(Valor(S("select ID from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1").arg(FId)).AsString(), lId);
    // And "Apagar XML" takes it away.
    std::unique_ptr<TOtr_NotaFiscalDigitacaoXML> e(TBase::Create<TOtr_NotaFiscalDigitacaoXML>(nullptr));
    // The first call finds the row and returns true; the second has nothing left to delete and
    // returns false.
    EXPECT_TRUE(e->Apagar(FId));
    EXPECT_FALSE(e->Apagar(FId));
    EXPECT_EQ(Guardado(), QString());
}

// The key takes digits only.
TEST_F(DigitacaoXML, ChaveSoAceitaDigitos)
{
    // The letters and the hyphen are dropped and the digits keep their order: 3, 5, 2, 6.
    EXPECT_EQ(DigitacaoXMLNaTela::ChaveTeclada(FNota.get(), S("35A2-6b")), S("3526"));
}

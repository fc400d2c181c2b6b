// XML import: one supplier NF-e of 10 items loaded, normalised and checked up to its
// header (company, supplier and carrier found, duplicate and CFOP checks, the header and
// the item list filled for the candidate screen), and the item list of a 500-item document
// matched to registered products with unit conversions and the adjusted MVA.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <memory>

#include "BenchPrograma.h"
#include "NFeFornecedorTeste.h"
#include "TAbsDataBase.h"
#include "TAbsMemDataSet.h"
#include "TField.h"
#include "ZelnarBench.h"
#include "ZelnarCore.h"
#include "importacaoxml/TOtr_NfeXmlToNotaFiscalFactory.h"
#include "importacaoxml/TOtr_NotaFiscalVerificaListaProdutos.h"
#include "importacaoxml/uTOtr_NfeXmlToNotaFiscalEmissaoTerceiros.h"

namespace {

QString gArquivo;
QString gErro;
int gProdutos = 0;

void PrepararBase(TAbsDataBase *b)
{
    const auto X = [b](const char *c, std::vector<Variant> p = {}) { b->ExecuteSQL(nullptr, QString::fromUtf8(c), p); };
    X("insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, CHK_EMPRESA, STATUS, FISICA_JURIDICA) values "
      "(9021, 'EMPRESA COMPRADORA LTDA', '11.444.777/0001-61', 'S', 0, 'J')");
    X("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME, ESTOQUE_ENTRADA_SAIDA) values "
      "(9301, 1, 'COMPRA', 'N', 'E')");
    // The issuer's and the carrier's cities, as a new installation's list has them.
    X("update or insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF) values "
      "(93550308, 3550308, 'SAO PAULO', 'SP') matching (CODIGO_MUNICIPIO)");
    X("update or insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF) values "
      "(93509502, 3509502, 'CAMPINAS', 'SP') matching (CODIGO_MUNICIPIO)");
    X("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (9501, 'UN', 'UNIDADE')");
    X("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (9502, 'CX', 'CAIXA')");
    X("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (9503, 'FD', 'FARDO')");
    gProdutos = ZelnarBench::Tamanho(500, 20);
    // Half the products sold by the box (their second unit), half by the bale (a conversion).
    X("execute block (N integer = ?) as declare i integer = 1; begin\n"
      "  while (i <= N) do begin\n"
      "    insert into PRODUTO (ID, DESCRICAO, FK_PRODUTO_UNIDADE, FK_PRODUTO_UNIDADE_2, ITENS_CAIXA, STATUS) "
      "values (100000 + :i, 'PRODUTO ' || :i, 9501, 9502, 12, 0);\n"
      "    insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (100000 + :i, 100000 + :i, "
      "'789' || lpad(:i, 10, '0'));\n"
      "    insert into PRODUTO_CONVERSAO (ID, FK_PRODUTO, FK_PRODUTO_UNIDADE, FATOR_CONVERSAO) values "
      "(100000 + :i, 100000 + :i, 9503, 10);\n"
      "    i = i + 1;\n"
      "  end\n"
      "end",
      {Variant(gProdutos)});
    const QByteArray x = NFeFornecedorTeste::Documento(10, QStringLiteral("11444777000161"),
                                                       QStringLiteral("EMPRESA COMPRADORA LTDA"));
    gArquivo = QDir(QFileInfo(BenchFirebird::CaminhoBase(QStringLiteral("x"))).absolutePath())
                   .filePath(QStringLiteral("fornecedor.xml"));
    QFile f(gArquivo);
    if (f.open(QIODevice::WriteOnly))
        f.write(x);
}

TAbsDataBase *Base()
{
    return BenchPrograma::Base(QStringLiteral("importacaoxml.fdb"), PrepararBase);
}

double Ms(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// Up to the header: the candidate screen's call ends the run, as a cancel would.
void BM_XmlImportHeader(benchmark::State &state)
{
    Base();
    int lItens = 0;
    TOtr_NotaFiscalVerificaListaProdutos::Tela() = [&lItens](TOtr_NotaFiscalVerificaListaProdutos *l) {
        lItens = l->TmpDtSetItem->RecordCount();
        return false;
    };
    // One importer runs the file again and again, as it may run several files in turn.
    std::unique_ptr<TOtr_XmlToNotaFiscal> i(TOtr_NfeXmlToNotaFiscalFactory::getInstance(TpImpXml_EmissaoTerceiros));
    i->SetFileName(gArquivo);
    i->SetTipoPedidoID(9301);
    const auto Rodar = [&i] {
        try {
            i->Execute();
        } catch (const Exception &E) {
            gErro = E.Message();
        }
    };
    // The first run registers the supplier and the carrier; the measured ones find them.
    Rodar();
    for (auto _ : state) {
        lItens = 0;
        QElapsedTimer t;
        t.start();
        Rodar();
        state.SetIterationTime(Ms(t) / 1000);
        if (lItens != 10)
            state.SkipWithError(("the header was not reached: " + gErro).toStdString().c_str());
    }
    TOtr_NotaFiscalVerificaListaProdutos::Tela() = {};
}
ZELNAR_BENCHMARK(BM_XmlImportHeader)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_XmlMatchList500Items(benchmark::State &state)
{
    Base();
    for (auto _ : state) {
        TOtr_NotaFiscalVerificaListaProdutos l(nullptr);
        l.SetEmpresaID(9021);
        TAbsMemDataSet *d = l.TmpDtSetItem;
        const auto F = [d](const char *c) { return d->FieldByName(QString::fromLatin1(c)); };
        QElapsedTimer t;
        t.start();
        for (int i = 1; i <= gProdutos; ++i) {
            d->Append();
            F("SEQUENCIA_XML")->SetAsInteger(i - 1);
            F("CODIGO_PRODUTO_XML")->SetAsString(QStringLiteral("789%1").arg(i, 10, 10, QLatin1Char('0')));
            F("UNIDADE_XML")->SetAsString(i % 2 ? QStringLiteral("CX") : QStringLiteral("FD"));
            F("QTDE_XML")->SetAsFloat(3);
            F("PERCENTUAL_ICMS_BASE")->SetAsFloat(12);
            F("CODIGO_PRODUTO_BASE")->SetAsString(QStringLiteral("789%1").arg(i, 10, 10, QLatin1Char('0')));
            d->Post();
        }
        state.SetIterationTime(Ms(t) / 1000);
        d->Last();
        if (d->RecordCount() != gProdutos || F("QTDE_PRODUTO")->AsFloat() != (gProdutos % 2 ? 36 : 30))
            state.SkipWithError("the list was not converted");
    }
}
ZELNAR_BENCHMARK(BM_XmlMatchList500Items)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication lApp(argc, argv);
    InicializarZelnarCore();
    return BenchPrograma::Executar(&argc, argv, [](const BenchPrograma::TTempo &T) {
        ZelnarBench::FiguraNoOrcamento("xml_import_header", T("BM_XmlImportHeader"), "ms", 2,
                                       "xml_import_header_of_budget_15ms", 15);
        ZelnarBench::FiguraNoOrcamento("xml_match_list_500_items", T("BM_XmlMatchList500Items"), "ms", 2,
                                       "xml_match_list_500_items_of_budget_300ms", 300);
    });
}

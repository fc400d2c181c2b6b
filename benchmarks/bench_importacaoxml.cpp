// XML import: one supplier NF-e of 10 items loaded, normalised and checked up to its
// header (company, supplier and carrier found, duplicate and CFOP checks, the header and
// the item list filled for the candidate screen), and the item list of a 500-item document
// matched to registered products with unit conversions and the adjusted MVA; and 1,000
// supplier NF-e files of 10 items each imported whole (issuer, carrier and products
// registered, products found by the supplier's code, no dialog).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <vector>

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
double gMedianaArquivo = 0;

void PrepararBase(TAbsDataBase *b)
{
    const auto X = [b](const char *c, std::vector<Variant> p = {}) { b->ExecuteSQL(nullptr, QString::fromUtf8(c), p); };
    X("insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, CHK_EMPRESA, STATUS, FISICA_JURIDICA) values "
      "(9021, 'EMPRESA COMPRADORA LTDA', '11.444.777/0001-61', 'S', 0, 'J')");
    X("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME, ESTOQUE_ENTRADA_SAIDA) values "
      "(9301, 1, 'COMPRA', 'N', 'E')");
    X("update or insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (91102, '1102', 'COMPRA') "
      "matching (CFOP)");
    X("update or insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (90000, '000', 'TRIBUTADA INTEGRALMENTE') "
      "matching (CODIGO)");
    // The invoice reads its company's main address back after the save.
    X("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (9021, 9021, 0, 'SP')");
    X("insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO) values (9051, 'GRUPO DA COMPRADORA')");
    X("insert into CADASTRO_FISCAL (ID, FK_CADASTRO, FK_PRODUTO_FISCAL_GRUPO) values (9021, 9021, 9051)");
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

// Whole imports of distinct documents, one importer per file as the entry screen makes them.
void BM_XmlImport1000Files(benchmark::State &state)
{
    TAbsDataBase *b = Base();
    const int lArquivos = ZelnarBench::Tamanho(1000, 5);
    const QString lPasta = QFileInfo(gArquivo).absolutePath();
    // The first file registers the supplier and the carrier; its items are then this
    // supplier's codes of ten registered products.
    TOtr_NotaFiscalVerificaListaProdutos::Tela() = [](TOtr_NotaFiscalVerificaListaProdutos *) { return false; };
    {
        std::unique_ptr<TOtr_XmlToNotaFiscal> i(TOtr_NfeXmlToNotaFiscalFactory::getInstance(TpImpXml_EmissaoTerceiros));
        i->SetFileName(gArquivo);
        i->SetTipoPedidoID(9301);
        try {
            i->Execute();
        } catch (const Exception &) {
        }
    }
    // No dialog: the list is confirmed as it stands.
    TOtr_NotaFiscalVerificaListaProdutos::Tela() = [](TOtr_NotaFiscalVerificaListaProdutos *) { return true; };
    b->ExecuteSQL(nullptr, QStringLiteral("execute block as declare i integer = 1; declare f integer; begin\n"
                                          "  select ID from CADASTRO where CNPJ_CPF = '11.222.333/0001-81' into :f;\n"
                                          "  while (i <= 10) do begin\n"
                                          "    update or insert into PRODUTO_FORNECEDOR (ID, FK_FORNECEDOR, FK_PRODUTO, "
                                          "NRO_FABRICANTE, PRINCIPAL) values (900000 + :i, :f, 100000 + :i, 'P' || :i, 'S') "
                                          "matching (ID);\n"
                                          "    i = i + 1;\n"
                                          "  end\n"
                                          "end"));
    QStringList lNomes;
    for (int k = 0; k < lArquivos; ++k) {
        const QString lNome = QDir(lPasta).filePath(QStringLiteral("lote-%1.xml").arg(k));
        if (!QFileInfo::exists(lNome)) {
            const QByteArray x = NFeFornecedorTeste::Documento(
                10, QStringLiteral("11444777000161"), QStringLiteral("EMPRESA COMPRADORA LTDA"),
                [k](TNFe &N) { N.Ide.nNF = 20000 + k; });
            QFile f(lNome);
            if (f.open(QIODevice::WriteOnly))
                f.write(x);
        }
        lNomes << lNome;
    }
    std::vector<double> lPorArquivo;
    for (auto _ : state) {
        // Each iteration imports the documents as new ones.
        b->ExecuteSQL(nullptr, QStringLiteral("delete from NOTA_FISCAL_NFE where XML_TIPO = 3"));
        lPorArquivo.clear();
        QElapsedTimer t;
        t.start();
        for (const QString &a : lNomes) {
            QElapsedTimer u;
            u.start();
            qint32 lNota = 0;
            try {
                std::unique_ptr<TOtr_XmlToNotaFiscal> i(
                    TOtr_NfeXmlToNotaFiscalFactory::getInstance(TpImpXml_EmissaoTerceiros));
                i->SetFileName(a);
                i->SetTipoPedidoID(9301);
                i->SetExibeManifestacao(false);
                gErro = QStringLiteral("no invoice");
                lNota = i->Execute();
            } catch (const std::exception &E) {
                gErro = QString::fromUtf8(E.what());
            }
            if (lNota == 0) {
                state.SkipWithError(("a file was not imported: " + gErro).toStdString().c_str());
                return;
            }
            lPorArquivo.push_back(Ms(u));
        }
        state.SetIterationTime(Ms(t) / 1000);
    }
    TOtr_NotaFiscalVerificaListaProdutos::Tela() = {};
    std::sort(lPorArquivo.begin(), lPorArquivo.end());
    gMedianaArquivo = lPorArquivo.empty() ? 0 : lPorArquivo[lPorArquivo.size() / 2];
}
ZELNAR_BENCHMARK(BM_XmlImport1000Files)->Unit(benchmark::kMillisecond)->UseManualTime();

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
        ZelnarBench::FiguraNoOrcamento("xml_import_1000_files", T("BM_XmlImport1000Files"), "ms", 0,
                                       "xml_import_1000_files_of_budget_40s", 40000);
        ZelnarBench::FiguraNoOrcamento("xml_import_per_file", gMedianaArquivo, "ms", 2,
                                       "xml_import_per_file_of_budget_40ms", 40);
    });
}

/*
 * Gives each import test its own database, configuration and folders, and replaces the dialogs by
 * scripted answers. SetUp fills the database, connects the default connection to it, loads the
 * configuration and then installs the handlers; TearDown takes these down again. Tests steer the
 * answers through FResposta, FSim and FEscolha, and read what was asked from FPerguntas and
 * FConsultas.
 */
#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <ostream>

#include "BaseTemporaria.h"
#include "TBaseDadosPadrao.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "importacaoxml/TOtr_NotaFiscalVerificaListaProdutos.h"
#include "importacaoxml/uTOtr_NfeXmlToNotaFiscalEmissaoTerceiros.h"

// A new installation's database (reference tables filled) as the default database, with
// the buying company E (21, CNPJ 11.444.777/0001-61, SP, product fiscal group 51) and four order types: purchase
// (301), sale issuing its own invoices (302), import (303, issuing too) and services (304).
class BaseImportacaoXml : public BaseTemporaria {
protected:
    // The same CNPJ as company 21 below, digits only, as the documents carry it; the table row
    // holds it with punctuation.
    static inline const char *kEmpresa = "11444777000161";

    bool ComReferencia() const override { return true; }
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so this one has to
        // stop by itself.
        if (HasFatalFailure())
            return;
        for (const char *c : {
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_EMPRESA, STATUS, FISICA_JURIDICA) "
                 "values (21, 'EMPRESA COMPRADORA LTDA', 'COMPRADORA', '11.444.777/0001-61', 'S', 0, 'J')",
                 "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (21, 21, 0, 'SP')",
                 "insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO) values (51, 'GRUPO DA COMPRADORA')",
                 "insert into CADASTRO_FISCAL (ID, FK_CADASTRO, FK_PRODUTO_FISCAL_GRUPO) values (21, 21, 51)",
                 "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME, ESTOQUE_ENTRADA_SAIDA) "
                 "values (301, 1, 'COMPRA DE MERCADORIA', 'N', 'E')",
                 "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME, ESTOQUE_ENTRADA_SAIDA) "
                 "values (302, 0, 'VENDA', 'S', 'S')",
                 "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME, ESTOQUE_ENTRADA_SAIDA) "
                 "values (303, 12, 'IMPORTACAO', 'S', 'E')",
                 "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME, ESTOQUE_ENTRADA_SAIDA) "
                 "values (304, 5, 'SERVICOS', 'N', 'E')",
             })
            Executar(QString::fromUtf8(c));
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        FBaseAnterior = qgetenv("ZELNAR_BASE_DIR");
        // Set before INICIALIZAR so that the configuration starts from the temporary folder; the
        // old value is kept for TearDown.
        qputenv("ZELNAR_BASE_DIR", FPastaBase.path().toUtf8());
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg()->Carregado = true;
        // Nobody answers: a prompt is given up, a question takes its default.
        TPortaMensagem::SetDigitar([this](const QString &pTitulo, const QString &, QString &pValor) {
            FPerguntas << pTitulo;
            // With FResposta empty the prompt counts as cancelled; otherwise its text is the
            // answer to each prompt of the test.
            if (FResposta.isEmpty())
                return false;
            pValor = FResposta;
            return true;
        });
        TPortaMensagem::SetPerguntar([this](const QString &pTexto, bool) {
            FPerguntas << pTexto;
            return FSim;
        });
        TPortaMensagem::SetAvisar([this](const QString &pTexto) { FPerguntas << pTexto; });
        // Records the caption of the lookup and returns FEscolha in place of opening the screen,
        // so one choice serves all lookups until the test changes it.
        TConsultaGenerica::Interceptador() = [this](TConsultaGenerica &c) {
            FConsultas << c.vDefinicao.FormCaption;
            return FEscolha;
        };
    }
    void TearDown() override
    {
        // These hooks are static and outlive the fixture, while their lambdas hold pointers or
        // references into the test; left in place, the next test would call into a destroyed
        // object.
        TConsultaGenerica::Interceptador() = {};
        TOtr_NotaFiscalVerificaListaProdutos::Tela() = {};
        TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::DialogoCfopFaltando() = {};
        TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::DialogoProduto() = {};
        TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::TelaDuplicatas() = {};
        TPortaMensagem::SetDigitar({});
        TPortaMensagem::SetPerguntar({});
        TPortaMensagem::SetAvisar({});
        TSysCfgGlobals::FINALIZAR();
        qputenv("ZELNAR_BASE_DIR", FBaseAnterior);
        TBaseDadosPadrao::BD()->Desconectar(true);
        BaseTemporaria::TearDown();
    }
    // The file is closed when f goes out of scope, so its content is complete before the caller
    // opens the path. A repeated name overwrites the earlier file.
    QString Gravar(const QString &pNome, const QByteArray &pConteudo)
    {
        const QString lCaminho = QDir(FArquivos.path()).filePath(pNome);
        QFile f(lCaminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pConteudo);
        return lCaminho;
    }
    int Contar(const QString &pSQL) { return Valor(pSQL).AsInteger(); }

    QTemporaryDir FArquivos;
    QTemporaryDir FPastaBase;
    QByteArray FBaseAnterior;
    QStringList FPerguntas;
    QStringList FConsultas;
    QString FResposta;
    bool FSim = true;
    // 0 stands for a lookup closed without a choice.
    Variant FEscolha = Variant(0);
};

// Failed comparisons of texts read as texts.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

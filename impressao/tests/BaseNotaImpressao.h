#pragma once
#include <QRegularExpression>

#include "BaseImpressao.h"
#include "TPortaMensagem.h"
#include "impressao/uTOtr_PrintLayOutNotaFiscal.h"

// Invoice 601 of customer C1 at company E1 on form layout 2 (30 lines by 80): a
// header with the number, the page text and the CFOPs, one line per product item
// from line 5, the total (section 3) and the customer again (section 4). M and S are
// set per test; the invoice's totals are the items' (the database keeps them).
class LayoutNota : public BaseImpressao {
protected:
    void SetUp() override
    {
        BaseImpressao::SetUp();
        if (HasFatalFailure())
            return;
        for (const char *c : {
                 "insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_CFOP, NRO_NOTA, STATUS, "
                 "MODELO_DOC_FISCAL, TOTAL_NOTA, TOTAL_ICMS_VALOR) values (601, 21, 31, 1, 1, 42, 1, 0, 500, 90)",
                 "insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_QTDE_ITEM, NOTA_FISCAL_QTDE_SERVICO) values (21, 2, 3)",
                 "insert into LAYOUT (ID, DESCRICAO, TIPO, QUANT_LINHAS, QUANT_COLUNAS, QUANT_LPP, FONTE, ORDEM) "
                 "values (2, 'NOTA FORMULARIO', 0, 30, 80, 0, 1, 0)",
             })
            Executar(QString::fromUtf8(c));
        Item(0, 1, 1, 1, QStringLiteral("NRO_NOTA"), 6, 0, 1, 2);
        Item(0, 1, 20, 1, QStringLiteral("NOTA_XX_NN_CONTINUA"), 25, 0, 1, 2);
        Item(0, 2, 1, 1, QStringLiteral("CAD_RAZAO_SOCIAL"), 20, 0, 1, 2);
        Item(0, 2, 40, 1, QStringLiteral("CFOP_TODOS"), 20, 0, 1, 2);
        Item(2, 5, 1, 1, QStringLiteral("PRODUTO_DESCRICAO"), 20, 0, 1, 2);
        Item(2, 5, 30, 1, QStringLiteral("ITEM_VALOR_TOTAL_BRUTO"), 10, 3, 1, 2);
        Item(3, 20, 1, 0, QStringLiteral("TOTAL:"), 6, 0, 1, 2);
        Item(3, 20, 10, 1, QStringLiteral("TOTAL_NOTA"), 10, 3, 1, 2);
        Item(4, 21, 1, 0, QStringLiteral("CLIENTE:"), 8, 0, 1, 2);
        Item(4, 21, 10, 1, QStringLiteral("CAD_RAZAO_SOCIAL"), 12, 0, 1, 2);
        TPortaMensagem::SetAvisar([this](const QString &t) { FAvisos << t; });
    }
    void TearDown() override
    {
        TPortaMensagem::SetAvisar({});
        BaseImpressao::TearDown();
    }
    void Produto(qint32 pNota, int pSequencia, double pValor, int pCfop = 1, int pTipo = 0)
    {
        Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, TIPO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, "
                                "VALOR_UNITARIO, FK_CFOP) values (gen_id(GEN_NOTA_FISCAL_ITEM, 1), %1, %2, %3, 101, 1, %4, %5)")
                     .arg(pNota)
                     .arg(pTipo)
                     .arg(pSequencia)
                     .arg(pValor)
                     .arg(pCfop));
    }
    std::unique_ptr<TOtr_PrintLayOutNotaFiscal> Layout(const QList<qint32> &pNotas = {601})
    {
        auto l = std::make_unique<TOtr_PrintLayOutNotaFiscal>(nullptr, false);
        l->SetPreview(false);
        l->SetSetup(true);
        l->SetImpressora(QStringLiteral("Matricial"));
        l->SetLayOut(2);
        for (qint32 n : pNotas)
            l->SetNotaFiscal(n);
        return l;
    }
    // The pages of the job, as text.
    QStringList Paginas()
    {
        QStringList p = Trabalho(QStringLiteral("Matricial")).split(QLatin1Char('\f'));
        if (!p.isEmpty() && p.last().trimmed().isEmpty())
            p.removeLast();
        return p;
    }
    QStringList FAvisos;
};


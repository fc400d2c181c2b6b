/*
 * Lets a case take a correction letter from start to finish: NotaEmitida bills and issues an
 * invoice, NovaCarta saves a letter for it, Enviar sends the letter by its ID, and DaCarta and
 * Eventos read back what the database holds. The letter entity and the send operation are created
 * on first use and reused until TearDown. Failures come back as text, "<sem erro>" meaning
 * success, so cases compare strings.
 */
#pragma once
// Correction letters of NF-e issued at the fake authority: letters typed through the entity,
// sent through the send operation, its e-mail and preview recorded.
#include "BaseEnvioSefaz.h"
#include "TAbsDtSet.h"
#include "TField.h"
#include "emission/TMov_NotaFiscalCorrecao.h"
#include "emission/TOtr_NotaFiscalEletronicaCartaCorrecao.h"
#include "uT_TipoComumException.h"

class CartaCorrecao : public BaseEnvioSefaz {
protected:
    void SetUp() override
    {
        BaseEnvioSefaz::SetUp();
        if (HasFatalFailure())
            return;
        TOtr_NotaFiscalEletronicaCartaCorrecao::Visualizar() = [this](qint32 pId) { FVistas << pId; };
        TOtr_NotaFiscalEletronicaCartaCorrecao::EnviarEmail() = [this](qint32 pId) {
            // Recorded before the throw, so a failed e-mail still counts as an attempt.
            FEmails << pId;
            if (!FErroEmail.isEmpty())
                throw TExceptionValidacao(FErroEmail);
        };
    }
    void TearDown() override
    {
        // The hooks are static and capture this fixture, so they are emptied before it dies; both
        // objects are then freed while the database is still connected, since the base's TearDown
        // disconnects it.
        TOtr_NotaFiscalEletronicaCartaCorrecao::EnviarEmail() = {};
        TOtr_NotaFiscalEletronicaCartaCorrecao::Visualizar() = {};
        FCarta.reset();
        FEnvio.reset();
        BaseEnvioSefaz::TearDown();
    }

    TMov_NotaFiscalCorrecao &Carta()
    {
        if (!FCarta)
            FCarta.reset(TBase::Create<TMov_NotaFiscalCorrecao>(nullptr));
        return *FCarta;
    }
    // A new letter for the invoice: the error of choosing it, else of saving it; the ID
    // of the saved letter in pId.
    QString NovaCarta(qint32 pNota, const QString &pTexto, qint32 *pId = nullptr)
    {
        TMov_NotaFiscalCorrecao &c = Carta();
        c.Incluir();
        const QString lEscolha = Erro([&] { c.Campo(S("FK_NOTA_FISCAL"))->SetAsInteger(pNota); });
        if (lEscolha != S("<sem erro>")) {
            // Read before Cancelar, to show whether the refused invoice stayed in the field.
            FCampoNota = c.Campo(S("FK_NOTA_FISCAL"))->IsNull() ? S("<vazio>") : c.Campo(S("FK_NOTA_FISCAL"))->AsString();
            c.Cancelar();
            return lEscolha;
        }
        // Only a null text leaves CORRECAO unassigned; an empty one is assigned.
        if (!pTexto.isNull())
            c.Campo(S("CORRECAO"))->SetAsString(pTexto);
        const QString lGravar = Erro([&] {
            c.Gravar();
            c.SendToDB();
        });
        if (lGravar != S("<sem erro>")) {
            // The entity is shared, so the failed insertion is dropped before the next letter's
            // Incluir.
            c.Cancelar();
            return lGravar;
        }
        if (pId)
            *pId = c.Campo(S("ID"))->AsInteger();
        return lGravar;
    }
    QString Enviar(qint32 pId, TNotaFiscalModelo pModelo = NFMod_Nota_Fiscal_Eletronica)
    {
        if (!FEnvio)
            FEnvio.reset(TBase::Create<TOtr_NotaFiscalEletronicaCartaCorrecao>(nullptr));
        // 21 is the company the base fixture selects.
        return Erro([&] { FEnvio->Execute(21, pId, pModelo); });
    }
    QString DaCarta(qint32 pId, const char *pColuna)
    {
        return Valor(S("select %1 from NOTA_FISCAL_CORRECAO where ID = %2").arg(S(pColuna)).arg(pId)).AsString();
    }
    int Eventos(qint32 pId)
    {
        return Inteiro(S("select count(*) from NOTA_FISCAL_NFE where XML_TIPO = 5 and FK_NOTA_FISCAL_CORRECAO = %1").arg(pId));
    }
    qint32 NotaEmitida(int pPedido = 10, int pNumero = 1001)
    {
        const qint32 n = NotaPadrao(pPedido, pNumero);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value; the ID comes back even when issuing fails.
        EXPECT_EQ(Emitir(n), S("<sem erro>"));
        return n;
    }

    std::unique_ptr<TMov_NotaFiscalCorrecao> FCarta;
    std::unique_ptr<TOtr_NotaFiscalEletronicaCartaCorrecao> FEnvio;
    QList<qint32> FVistas;
    QList<qint32> FEmails;
    QString FErroEmail;
    QString FCampoNota;
};

inline const QString kTexto = QStringLiteral("ONDE SE LE QUANTIDADE 3 CAIXAS, LEIA-SE 3 FARDOS");


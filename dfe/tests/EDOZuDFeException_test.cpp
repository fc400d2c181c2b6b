#include <gtest/gtest.h>
#include "EDOZuDFeException.h"

TEST(EDOZuDFeException, BaseHandlerCatchesBothSubclasses)
{
    EXPECT_THROW(throw EDOZuDFeExceptionTimeOut(QStringLiteral("Connection Time Out")), EDOZuDFeException);
    EXPECT_THROW(throw EDOZuDFeExceptionNoPrivateKey(QString()), EDOZuDFeException);
}

TEST(EDOZuDFeException, TimeOutHandlerDoesNotCatchThePlainError)
{
    bool caughtAsTimeOut = false;
    try {
        try {
            throw EDOZuDFeException(QStringLiteral("falha"));
        } catch (const EDOZuDFeExceptionTimeOut &) {
            caughtAsTimeOut = true;
        }
    } catch (const EDOZuDFeException &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("falha"));
    }
    EXPECT_FALSE(caughtAsTimeOut);
}

TEST(EDOZuDFeException, CreateDefKeepsTheMessageAndDropsTheCode)
{
    EXPECT_EQ(EDOZuDFeException::CreateDef(QStringLiteral("x"), 10060).Message(), QStringLiteral("x"));
    EXPECT_TRUE(EDOZuDFeException::CreateDef(QString(), 1).Message().isEmpty());
}

// The two value types of the game logic: float vectors and integer pixel points, in screen space
// (x right, y down; a positive angle in degrees turns clockwise on screen).
#pragma once

class Vector2 {
public:
    Vector2() : x(0), y(0) {}
    Vector2(float x, float y) : x(x), y(y) {}

    Vector2& Clear() {
        x = 0;
        y = 0;
        return *this;
    }
    Vector2 operator-(const Vector2& b) const { return Vector2(x - b.x, y - b.y); }
    Vector2& operator+=(const Vector2& b) {
        x += b.x;
        y += b.y;
        return *this;
    }
    Vector2 operator*(float s) const { return Vector2(x * s, y * s); }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    bool operator==(const Vector2& b) const { return x == b.x && y == b.y; }
    bool operator!=(const Vector2& b) const { return !(*this == b); }

    // Turns the vector in place by `degrees`, worked out in double precision.
    Vector2& Rotate(double degrees);
    float Cross(const Vector2& b) const { return x * b.y - y * b.x; }
    float Dot(const Vector2& b) const { return x * b.x + y * b.y; }
    float LengthSquared() const { return x * x + y * y; }
    float Length() const;

    float x;
    float y;
};

class Point {
public:
    Point() : x(0), y(0) {}
    Point(int x, int y) : x(x), y(y) {}

    Point operator+(const Point& b) const { return Point(x + b.x, y + b.y); }
    Point operator-(const Point& b) const { return Point(x - b.x, y - b.y); }
    // Integer division of both components, truncating toward zero.
    Point operator/(int n) const { return Point(x / n, y / n); }
    // x first, then y: the order in which the World visits its cells.
    bool operator<(const Point& b) const { return x < b.x || (x == b.x && y < b.y); }
    bool operator==(const Point& b) const { return x == b.x && y == b.y; }

    int LengthSquared() const { return x * x + y * y; }
    float Length() const;
    // Turns the point about the origin in place; each new component is truncated toward zero.
    Point& Rotate(double degrees);

    int x;
    int y;
};

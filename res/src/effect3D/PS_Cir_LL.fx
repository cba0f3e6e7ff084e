// Circular progress: the angle "time" (radians) is left unfilled, counted back from twelve
// o'clock; the filled part runs clockwise from twelve.
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform float time;

// The angle of the point around the image's centre, clockwise from twelve o'clock, 0 to 2 pi.
float turn() {
    vec2 p = v_texCoord - vec2(0.5);
    float a = atan(p.x, -p.y);
    return a < 0.0 ? a + 6.2831853 : a;
}

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    float filled = step(turn(), 6.2831853 - time);
    gl_FragColor = vec4(c.rgb, c.a * filled);
}
